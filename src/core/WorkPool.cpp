/*
 * Names and sizes a thread pool, and holds its destruction until the work has finished.
 */
#include "core/WorkPool.h"

namespace kelto {

WorkPool::WorkPool(const QString& name, int maxThreads) {
    m_pool.setObjectName(name);
    m_pool.setMaxThreadCount(maxThreads);
}

WorkPool::~WorkPool() { drain(); }

void WorkPool::drain() { m_pool.waitForDone(); }

}  // namespace kelto
