#include "core/ChildProcess.h"

#include "core/SupervisorProgram.h"

#include <QThread>

#include <mutex>
#include <set>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kelto {

namespace {

constexpr int stopGraceMs = 500;
// A supervisor asked to stop ends its run within about 1.5 s (half a second
// for its processes to terminate, a second to kill the rest); only one that
// hangs is killed, and with it what it had not ended yet.
constexpr int supervisedStopGraceMs = 2000;
constexpr int exitPollMs = 10;
// How often a reader without a process descriptor looks whether the tool
// has exited.
constexpr int exitCheckMs = 100;
constexpr size_t readChunk = 64 * 1024;

class SpawnFileActions {
public:
    SpawnFileActions() { m_ok = posix_spawn_file_actions_init(&m_actions) == 0; }
    ~SpawnFileActions() {
        if (m_ok)
            posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;

    // Standard output onto the pipe first, so a pipe end that happens to sit
    // on descriptor 0 or 2 is copied before those are reopened.
    bool prepare(int outputFd, const QByteArray& folder, bool mergeErrors) {
        return m_ok && posix_spawn_file_actions_adddup2(&m_actions, outputFd, STDOUT_FILENO) == 0 &&
               posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
               (mergeErrors ? posix_spawn_file_actions_adddup2(&m_actions, STDOUT_FILENO, STDERR_FILENO) == 0
                            : posix_spawn_file_actions_addopen(&m_actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) ==
                                  0) &&
               posix_spawn_file_actions_addchdir_np(&m_actions, folder.constData()) == 0;
    }
    // The descriptor `fd` (above the standard ones) reaches the child under
    // its own number, although it is closed on exec everywhere else.
    bool keep(int fd) { return m_ok && posix_spawn_file_actions_adddup2(&m_actions, fd, fd) == 0; }
    const posix_spawn_file_actions_t* get() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
    bool m_ok = false;
};

class SpawnAttributes {
public:
    SpawnAttributes() { m_ok = posix_spawnattr_init(&m_attributes) == 0; }
    ~SpawnAttributes() {
        if (m_ok)
            posix_spawnattr_destroy(&m_attributes);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    // A group of its own, so a stop reaches whatever the tool starts; only
    // the `blocked` signals blocked and none ignored, whatever the calling
    // thread blocks or ignores.
    bool prepare(const sigset_t& blocked) {
        sigset_t all;
        sigfillset(&all);
        return m_ok &&
               posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                           POSIX_SPAWN_SETSIGDEF) == 0 &&
               posix_spawnattr_setpgroup(&m_attributes, 0) == 0 &&
               posix_spawnattr_setsigmask(&m_attributes, &blocked) == 0 &&
               posix_spawnattr_setsigdefault(&m_attributes, &all) == 0;
    }
    const posix_spawnattr_t* get() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
    bool m_ok = false;
};

// A null-terminated array of pointers into `texts`, which must outlive it.
std::vector<char*> pointerArray(QByteArrayList& texts) {
    std::vector<char*> pointers;
    pointers.reserve(size_t(texts.size()) + 1);
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The children not reaped yet. A pid leaves the set before it is reaped, so
// a signal sent to a pid in the set never reaches a process that took over
// the number. The set is process-wide on purpose, not owned by AppServices:
// every thread that starts a child and the quit path that stops them all
// must see the same set, and quitting must still reach children started by
// an object that is already being torn down.
struct RunningChildren {
    std::mutex mutex;
    std::set<pid_t> pids;
    bool stopping = false;
};

RunningChildren& runningChildren() {
    static RunningChildren children;
    return children;
}

// Whether the child `pid`, not reaped yet, has exited; it stays a zombie.
bool exited(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// The signals the supervisor waits for start blocked, so none of them can
// end it before it watches them; a tool starts with none blocked.
sigset_t blockedAtStart(bool supervised) {
    sigset_t signals;
    sigemptyset(&signals);
    if (supervised) {
        for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP})
            sigaddset(&signals, signal);
    }
    return signals;
}

// The supervisor's lifeline: [0] stays here, [1] (above the standard
// descriptors) goes to the supervisor. Both close on exec, so no other
// child inherits either.
bool openLifeline(int (&ends)[2]) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    if (ends[1] > STDERR_FILENO)
        return true;
    const int moved = ::fcntl(ends[1], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(ends[1]);
    ends[1] = moved;
    if (moved >= 0)
        return true;
    ::close(ends[0]);
    return false;
}

void closeIfOpen(int fd) {
    if (fd >= 0)
        ::close(fd);
}

int statusOf(int waitStatus) {
    // A signal's number stands for the status, as the tool's callers expect
    // from a child ended by an uncaught signal.
    if (WIFSIGNALED(waitStatus))
        return WTERMSIG(waitStatus);
    return WEXITSTATUS(waitStatus);
}

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const Launch& launch) {
    // Close-on-exec from the start: a tool started by another thread at the
    // same moment must not inherit this pipe and hold it open.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return nullptr;
    const int readFd = pipeFds[0];
    const int writeFd = pipeFds[1];
    const std::optional<QByteArray>& supervisor = SupervisorProgram::path();
    int lifeline[2] = {-1, -1};
    if (supervisor && !openLifeline(lifeline)) {
        ::close(readFd);
        ::close(writeFd);
        return nullptr;
    }

    SpawnFileActions actions;
    SpawnAttributes attributes;
    QByteArrayList argumentTexts = QByteArrayList{launch.program} + launch.arguments;
    if (supervisor)
        argumentTexts = QByteArrayList{*supervisor, QByteArray::number(lifeline[1])} + argumentTexts;
    QByteArrayList environmentTexts = launch.environment;
    std::vector<char*> argv = pointerArray(argumentTexts);
    std::vector<char*> envp = pointerArray(environmentTexts);

    pid_t pid = -1;
    bool started = false;
    {
        RunningChildren& children = runningChildren();
        const std::lock_guard lock(children.mutex);
        started = !children.stopping && actions.prepare(writeFd, launch.folder, launch.mergeErrors) &&
                  (!supervisor || actions.keep(lifeline[1])) && attributes.prepare(blockedAtStart(bool(supervisor))) &&
                  posix_spawn(&pid, argumentTexts.first().constData(), actions.get(), attributes.get(), argv.data(),
                              envp.data()) == 0;
        // glibc reports a failed chdir or exec from the child and reaps it itself.
        if (started)
            children.pids.insert(pid);
    }
    ::close(writeFd);
    closeIfOpen(lifeline[1]);
    if (!started) {
        ::close(readFd);
        closeIfOpen(lifeline[0]);
        return nullptr;
    }
    // Not reaped yet, so the number is still this child's. Without the
    // descriptor (an older kernel) the reader looks for the exit now and then.
    const int exitFd = int(::syscall(SYS_pidfd_open, pid, 0));
    std::unique_ptr<ChildProcess> child(new ChildProcess(pid, readFd, exitFd, lifeline[0]));
    if (!child->programStarted())
        return nullptr;
    return child;
}

ChildProcess::ChildProcess(pid_t pid, int outputFd, int exitFd, int lifeline)
    : m_pid(pid), m_outputFd(outputFd), m_exitFd(exitFd), m_lifeline(lifeline) {}

// The supervisor says at once whether the program started; one that could
// not start it exits, and one that went without a word started nothing.
bool ChildProcess::programStarted() {
    if (m_lifeline < 0)
        return true;
    int error = -1;
    ssize_t received;
    do
        received = ::recv(m_lifeline, &error, sizeof error, MSG_WAITALL);
    while (received < 0 && errno == EINTR);
    return received == ssize_t(sizeof error) && error == 0;
}

ChildProcess::~ChildProcess() {
    if (!m_reaped)
        stop();
    closeOutput();
    closeIfOpen(m_exitFd);
    // Only now: a supervisor whose lifeline closes ends its run.
    closeIfOpen(m_lifeline);
}

// The output ends when its last writer closes it, or when the tool itself
// has exited: a process it left behind (in its group or in a session of
// its own) may hold the output open for ever, and the tool's answer is
// complete all the same.
bool ChildProcess::readUntilEnd(const QDeadlineTimer& deadline) {
    std::vector<char> buffer(readChunk);
    while (m_outputFd >= 0) {
        const qint64 remainingMs = deadline.remainingTime();  // -1: no deadline
        if (remainingMs == 0)
            return false;
        pollfd watched[2] = {{m_outputFd, POLLIN, 0}, {m_exitFd, POLLIN, 0}};
        const qint64 waitMs = m_exitFd >= 0 ? remainingMs
                              : remainingMs < 0 ? exitCheckMs
                                                : std::min<qint64>(remainingMs, exitCheckMs);
        const int ready = ::poll(watched, m_exitFd >= 0 ? 2 : 1, int(std::min<qint64>(waitMs, INT_MAX)));
        if (ready < 0 && errno != EINTR)
            return false;
        if ((ready == 0 || watched[1].revents != 0) && hasExited()) {
            readWhatIsThere(buffer);
            break;
        }
        if (ready <= 0 || watched[0].revents == 0)
            continue;
        const ssize_t count = ::read(m_outputFd, buffer.data(), buffer.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0)
            break;
        keep(buffer.data(), count);
    }
    closeOutput();
    return true;
}

// What the output holds now, without waiting for more.
void ChildProcess::readWhatIsThere(std::vector<char>& buffer) {
    int waiting = 0;
    if (::ioctl(m_outputFd, FIONREAD, &waiting) != 0)
        return;
    while (waiting > 0) {
        const ssize_t count = ::read(m_outputFd, buffer.data(), std::min(buffer.size(), size_t(waiting)));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        keep(buffer.data(), count);
        waiting -= int(count);
    }
}

void ChildProcess::keep(const char* bytes, qsizetype count) {
    const qsizetype room = outputLimit - m_output.size();
    m_output.append(bytes, std::min<qsizetype>(room, count));
}

QByteArray ChildProcess::takeOutput() { return std::exchange(m_output, {}); }

std::optional<int> ChildProcess::waitForExit(const QDeadlineTimer& deadline) {
    while (!hasExited()) {
        const qint64 remainingMs = deadline.remainingTime();  // -1: no deadline
        if (remainingMs == 0)
            return std::nullopt;
        QThread::msleep(ulong(remainingMs < 0 ? exitPollMs : std::min<qint64>(remainingMs, exitPollMs)));
    }
    return reap();
}

void ChildProcess::stop() {
    if (m_reaped)
        return;
    closeOutput();
    ::kill(-m_pid, SIGTERM);
    // Until it is reaped the child keeps its pid, so the group id cannot be
    // handed to anyone else before the kill below.
    const QDeadlineTimer grace(m_lifeline >= 0 ? supervisedStopGraceMs : stopGraceMs);
    while (!hasExited() && !grace.hasExpired())
        QThread::msleep(exitPollMs);
    ::kill(-m_pid, SIGKILL);
    // Also the child itself, should it have left its group: the reap below
    // must not wait for ever.
    ::kill(m_pid, SIGKILL);
    reap();
}

bool ChildProcess::hasExited() const { return exited(m_pid); }

// The lock is held throughout, so no child is reaped meanwhile and every
// number in the set still names one of ours; a reader that sees its tool
// end waits for the lock in reap() until the groups are gone.
void ChildProcess::stopAll() {
    RunningChildren& children = runningChildren();
    const std::lock_guard lock(children.mutex);
    children.stopping = true;
    for (const pid_t pid : children.pids)
        ::kill(-pid, SIGTERM);
    const QDeadlineTimer grace(SupervisorProgram::path() ? supervisedStopGraceMs : stopGraceMs);
    while (!grace.hasExpired() && !std::all_of(children.pids.begin(), children.pids.end(), exited))
        QThread::msleep(exitPollMs);
    // What ignored the request goes now, the tool's leftovers in its group
    // too, so no work waits on an output that one of them holds open.
    for (const pid_t pid : children.pids) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
    }
}

void ChildProcess::allowStarts() {
    RunningChildren& children = runningChildren();
    const std::lock_guard lock(children.mutex);
    children.stopping = false;
}

int ChildProcess::reap() {
    {
        RunningChildren& children = runningChildren();
        const std::lock_guard lock(children.mutex);
        children.pids.erase(m_pid);
    }
    int waitStatus = 0;
    pid_t result;
    do
        result = ::waitpid(m_pid, &waitStatus, 0);
    while (result < 0 && errno == EINTR);
    m_reaped = true;
    return result == m_pid ? statusOf(waitStatus) : -1;
}

void ChildProcess::closeOutput() {
    if (m_outputFd >= 0)
        ::close(m_outputFd);
    m_outputFd = -1;
}

}  // namespace kelto
