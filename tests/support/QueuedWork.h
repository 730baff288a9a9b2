#pragma once

namespace kelto {
class WorkPool;
}

namespace kelto::test {

// Runs every call queued on this thread so far (queued connections and
// QMetaObject::invokeMethod with Qt::QueuedConnection), in the order they
// were queued. A call queued after one that must not happen runs after it, so
// once this returns such a call would have shown. Calls queued while these run
// wait for the next round; timers are left alone.
void runQueuedCalls();

// Waits until every piece of work started on `pool` so far has finished, then
// runs the results it handed back to this thread. Work those results start in
// turn is not waited for.
void finishWork(WorkPool& pool);

}  // namespace kelto::test
