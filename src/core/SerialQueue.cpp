#include "core/SerialQueue.h"

#include <QThread>

namespace kelto {

SerialQueue::SerialQueue(const QString& label) : m_label(label) {
    m_pool.setObjectName(label);
    m_pool.setMaxThreadCount(1);
    // Keep the thread while work keeps coming, but let an idle queue cost nothing.
    m_pool.setExpiryTimeout(30'000);
}

SerialQueue::~SerialQueue() { m_pool.waitForDone(); }

void SerialQueue::waitForDone() { m_pool.waitForDone(); }

}  // namespace kelto
