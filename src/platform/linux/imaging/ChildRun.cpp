/*
 * Starts a child process, drains its output, then waits for its exit, stopping it if either step
 * fails.
 */
#include "platform/linux/imaging/ChildRun.h"

#include <QDeadlineTimer>

namespace kelto {

std::optional<ChildRun> ChildRun::finish(const ChildProcess::Launch& launch, int timeLimitMs) {
    const std::unique_ptr<ChildProcess> child = ChildProcess::start(launch);
    if (!child)
        return std::nullopt;
    const QDeadlineTimer deadline(timeLimitMs);
    // Both steps share one deadline, so slow output shortens the wait.
    const std::optional<int> status = child->readUntilEnd(deadline) ? child->waitForExit(deadline) : std::nullopt;
    if (!status) {
        child->stop();
        return std::nullopt;
    }
    return ChildRun{*status, child->takeOutput()};
}

}  // namespace kelto
