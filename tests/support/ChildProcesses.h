#pragma once

#include <QProcess>

#include <sys/types.h>

#include <vector>

namespace kelto::test {

// Children started by the test fixtures never outlive the test process.
// Each runs in its own process group (so a stop reaches whatever it spawned)
// and is bound to this process with PR_SET_PDEATHSIG, so even a crash or a
// time-out kill of the test takes the child with it.

// Call before `process.start()`.
void bindToTestProcess(QProcess& process);

// For children forked by hand: call in the child between fork() and exec()
// with the pid of the test process (only async-signal-safe calls inside).
void bindForkedChildToParent(pid_t parent);

// Stops the process groups of all `processes` together: SIGTERM, up to
// `graceMs` to exit, then SIGKILL. Every process is reaped before returning.
void stopProcessGroups(const std::vector<QProcess*>& processes, int graceMs = 2000);

// The same for one child forked by hand (pid == its process group).
void stopForkedProcessGroup(pid_t pid, int graceMs = 2000);

// Waits up to `timeoutMs` until process `pid` has ended (any process, not
// only a child of this one; one that ended but was not yet reaped counts).
// True when it has, or when there is no such process.
bool waitForProcessEnd(pid_t pid, int timeoutMs);

}  // namespace kelto::test
