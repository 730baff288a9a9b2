#include "support/QueuedWork.h"

#include "core/WorkPool.h"

#include <QCoreApplication>

namespace kelto::test {

void runQueuedCalls() {
    // Delivers what was posted before this call; the event loop is not entered,
    // so nothing else (timers, sockets) gets a turn.
    QCoreApplication::sendPostedEvents();
}

void finishWork(WorkPool& pool) {
    // A finished piece of work has already queued its result on this thread.
    pool.drain();
    runQueuedCalls();
}

}  // namespace kelto::test
