/*
 * Starts Xvfb as a child process and learns its display number through a pipe. start() forks, the
 * child runs the server with the pipe's write end, and the parent waits for a line of text on the
 * read end. A number makes the display name; an empty answer means failure and prints the server's
 * log. The process id is kept either way for the destructor to stop.
 */
#include "support/VirtualDisplay.h"

#include "support/ChildProcesses.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace kelto::test {

namespace {

constexpr int displayStartTimeoutMs = 10000;

// Reads the display number Xvfb writes to `fd` once it accepts clients.
QByteArray readDisplayNumber(int fd) {
    QByteArray number;
    const QDeadlineTimer deadline(displayStartTimeoutMs);
    // The number can arrive in pieces, so reading goes on until its newline, the end of the pipe,
    // an error or the deadline. A signal only repeats the round, with the time that remains.
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd readable{fd, POLLIN, 0};
        const int ready = poll(&readable, 1, int(qMax<qint64>(1, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[32];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        number.append(buffer, count);
    }
    return number.trimmed();
}

QByteArray readLog(int fd) {
    QByteArray log;
    // The server's writes moved the file offset, which its copies of the descriptor share with
    // this one, so reading has to start with a rewind.
    if (fd < 0 || lseek(fd, 0, SEEK_SET) != 0)
        return log;
    char buffer[4096];
    ssize_t count;
    while ((count = read(fd, buffer, sizeof buffer)) > 0)
        log.append(buffer, count);
    return log;
}

}  // namespace

VirtualDisplay::~VirtualDisplay() { stopForkedProcessGroup(m_pid); }

QString VirtualDisplay::display() const { return m_display; }

bool VirtualDisplay::start() {
    const QByteArray program = QStandardPaths::findExecutable("Xvfb").toLocal8Bit();
    if (program.isEmpty()) {
        std::fprintf(stderr, "VirtualDisplay: Xvfb is not installed\n");
        return false;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    // The server's messages go to an unlinked file: read back only when it
    // fails to start, and never left behind.
    QByteArray logTemplate = QDir::tempPath().toLocal8Bit() + "/kelto-xvfb-XXXXXX";
    const int logFd = mkostemp(logTemplate.data(), O_CLOEXEC);
    if (logFd >= 0)
        unlink(logTemplate.constData());

    // Everything the child needs is prepared before fork: after it only
    // async-signal-safe calls are allowed.
    const QByteArray displayFd = QByteArray::number(pipeFds[1]);
    const char* const argv[] = {program.constData(), "-displayfd", displayFd.constData(), "-screen", "0",
                                "1920x1080x24", "-nolisten", "tcp", nullptr};
    // Taken before fork, since getpid() in the child would give the child's own id.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        bindForkedChildToParent(parent);
        // Clears close-on-exec on the write end alone, so it survives execv under the number
        // passed to -displayfd.
        fcntl(pipeFds[1], F_SETFD, 0);
        if (logFd >= 0) {
            dup2(logFd, STDOUT_FILENO);
            dup2(logFd, STDERR_FILENO);
        }
        execv(argv[0], const_cast<char* const*>(argv));
        // Reached only when execv fails; exiting closes the pipe, which the parent sees as an
        // empty number.
        _exit(127);
    }
    // With the parent's write end closed, a server that exits early ends the pipe, and the wait
    // stops at once instead of lasting the full 10 s.
    close(pipeFds[1]);
    const QByteArray number = pid > 0 ? readDisplayNumber(pipeFds[0]) : QByteArray();
    close(pipeFds[0]);
    m_pid = pid;
    if (number.isEmpty())
        std::fprintf(stderr, "VirtualDisplay: Xvfb did not start:\n%s\n", readLog(logFd).constData());
    if (logFd >= 0)
        close(logFd);
    if (number.isEmpty())
        return false;
    m_display = ":" + QString::fromLatin1(number);
    return true;
}

}  // namespace kelto::test
