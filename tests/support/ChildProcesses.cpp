#include "support/ChildProcesses.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelto::test {

void bindForkedChildToParent(pid_t parent) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before prctl took effect.
    if (getppid() != parent)
        _exit(127);
}

void bindToTestProcess(QProcess& process) {
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] { bindForkedChildToParent(parent); });
}

namespace {
bool isRunning(const QProcess* process) {
    return process->state() != QProcess::NotRunning && process->processId() > 0;
}
}  // namespace

void stopProcessGroups(const std::vector<QProcess*>& processes, int graceMs) {
    std::vector<pid_t> groups;
    for (QProcess* process : processes) {
        if (isRunning(process))
            groups.push_back(pid_t(process->processId()));
    }
    for (pid_t group : groups)
        kill(-group, SIGTERM);
    const QDeadlineTimer deadline(graceMs);
    for (QProcess* process : processes) {
        if (isRunning(process))
            process->waitForFinished(int(qMax<qint64>(0, deadline.remainingTime())));
    }
    // Also reaches members of a group whose leader already left; the kernel
    // does not hand out a pid that is still in use as a group id.
    for (pid_t group : groups)
        kill(-group, SIGKILL);
    for (QProcess* process : processes) {
        if (isRunning(process))
            process->waitForFinished(-1);
    }
}

void stopForkedProcessGroup(pid_t pid, int graceMs) {
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    waitForProcessEnd(pid, graceMs);
    kill(-pid, SIGKILL);
    bool reaped = false;
    while (!reaped) {
        const pid_t result = waitpid(pid, nullptr, 0);
        reaped = result == pid || (result < 0 && errno != EINTR);
    }
}

bool waitForProcessEnd(pid_t pid, int timeoutMs) {
    if (pid <= 0)
        return true;
    // A process descriptor turns readable once its process has ended.
    const int descriptor = int(syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0)
        return errno == ESRCH;
    pollfd ended{descriptor, POLLIN, 0};
    const QDeadlineTimer deadline(timeoutMs);
    int ready = 0;
    do {
        ready = poll(&ended, 1, int(qMax<qint64>(0, deadline.remainingTime())));
    } while (ready < 0 && errno == EINTR);
    close(descriptor);
    return ready > 0;
}

}  // namespace kelto::test
