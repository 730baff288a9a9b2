#include "supervisor/RunSupervisor.h"

#include "supervisor/ProcessTree.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelto {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The status of a tool whose end was never seen (it could not be killed).
constexpr int unknownExit = 255;

sigset_t watchedSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGCHLD);
    for (const int signal : endingSignals)
        sigaddset(&signals, signal);
    return signals;
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

void signalDescendants(int signal) {
    // A number read from the process table names a process below this one
    // until that process is reaped by its parent, also below this one; the
    // number goes to a stranger only after the system has handed out every
    // other number in between.
    for (const pid_t pid : ProcessTree::descendantsOf(::getpid()))
        ::kill(pid, signal);
}

// The tool has its own copies; were the supervisor to keep the output open,
// the program would wait for it to end before it had the tool's answer.
void releaseStandardStreams() {
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0)
        return;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        ::dup2(null, fd);
    if (null > STDERR_FILENO)
        ::close(null);
}

}  // namespace

RunSupervisor::RunSupervisor(int lifeline) : m_lifeline(lifeline) {}

int RunSupervisor::run(char* const* command) {
    const int error = prepare() ? startTool(command) : errno;
    report(error);
    if (error != 0)
        return 127;
    releaseStandardStreams();
    watchUntilTheRunEnds();
    endRun();
    exitLikeTheTool();
}

bool RunSupervisor::prepare() {
    // The tool must not inherit the lifeline: the program's end of it closes
    // only when nothing else holds this one.
    ::fcntl(m_lifeline, F_SETFD, FD_CLOEXEC);
    // A program that went away must not end the supervisor before it ended
    // the run.
    ::signal(SIGPIPE, SIG_IGN);
    // Without it (a kernel older than 3.4) the tool's group is still ended
    // with the run, only what left it is not.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const sigset_t watched = watchedSignals();
    if (::sigprocmask(SIG_BLOCK, &watched, nullptr) != 0)
        return false;
    m_signals = ::signalfd(-1, &watched, SFD_CLOEXEC | SFD_NONBLOCK);
    return m_signals >= 0;
}

// The tool starts with no blocked signals and the default actions, in the
// supervisor's group.
int RunSupervisor::startTool(char* const* command) {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return ENOMEM;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    int error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (error == 0)
        error = posix_spawnattr_setsigmask(&attributes, &none);
    if (error == 0)
        error = posix_spawnattr_setsigdefault(&attributes, &all);
    if (error == 0)
        error = posix_spawn(&m_tool, command[0], nullptr, &attributes, command, environ);
    posix_spawnattr_destroy(&attributes);
    return error;
}

void RunSupervisor::report(int error) const {
    ssize_t sent;
    do
        sent = ::send(m_lifeline, &error, sizeof error, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
}

void RunSupervisor::watchUntilTheRunEnds() {
    for (;;) {
        pollfd watched[2] = {{m_signals, POLLIN, 0}, {m_lifeline, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0 && errno != EINTR)
            return;
        // The program never writes: anything on the lifeline is its end.
        if (watched[1].revents != 0 || takeSignals())
            return;
        reapExited();
        if (m_toolStatus)
            return;
    }
}

void RunSupervisor::endRun() {
    signalDescendants(SIGTERM);
    const Clock::time_point terminated = Clock::now() + std::chrono::milliseconds(terminateGraceMs);
    while (reapExited() && millisecondsUntil(terminated) > 0)
        waitForSignals(millisecondsUntil(terminated));
    // What ignored the request, and what was started meanwhile, is killed.
    // The children of a process that dies are adopted here at once, so each
    // round reaches what is left of the next level.
    const Clock::time_point killed = Clock::now() + std::chrono::milliseconds(killGraceMs);
    while (reapExited() && millisecondsUntil(killed) > 0) {
        signalDescendants(SIGKILL);
        waitForSignals(millisecondsUntil(killed));
    }
}

// Empties the signal queue; whether one of the ending signals was in it.
bool RunSupervisor::takeSignals() const {
    bool ending = false;
    signalfd_siginfo info{};
    while (::read(m_signals, &info, sizeof info) == ssize_t(sizeof info)) {
        for (const int signal : endingSignals)
            ending = ending || int(info.ssi_signo) == signal;
    }
    return ending;
}

// Reaps every child that has ended, the tool or an adopted process; whether
// any child is left.
bool RunSupervisor::reapExited() {
    for (;;) {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, WNOHANG);
        if (pid < 0 && errno == EINTR)
            continue;
        if (pid <= 0)
            return pid == 0;
        if (pid == m_tool)
            m_toolStatus = status;
    }
}

void RunSupervisor::waitForSignals(int timeoutMs) const {
    pollfd watched{m_signals, POLLIN, 0};
    if (::poll(&watched, 1, timeoutMs) > 0)
        takeSignals();
}

// The program reads the supervisor's end as the tool's: the same exit code,
// or the same signal (without a core file of the supervisor's own).
void RunSupervisor::exitLikeTheTool() const {
    if (!m_toolStatus)
        ::_exit(unknownExit);
    if (WIFEXITED(*m_toolStatus))
        ::_exit(WEXITSTATUS(*m_toolStatus));
    const int signal = WTERMSIG(*m_toolStatus);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

}  // namespace kelto
