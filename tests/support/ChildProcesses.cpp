#include "support/ChildProcesses.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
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
    bool reaped = false;
    const QDeadlineTimer deadline(graceMs);
    while (!reaped && !deadline.hasExpired()) {
        const pid_t result = waitpid(pid, nullptr, WNOHANG);
        reaped = result == pid || (result < 0 && errno == ECHILD);
        if (!reaped)
            QThread::msleep(10);
    }
    kill(-pid, SIGKILL);
    while (!reaped) {
        const pid_t result = waitpid(pid, nullptr, 0);
        reaped = result == pid || (result < 0 && errno != EINTR);
    }
}

}  // namespace kelto::test
