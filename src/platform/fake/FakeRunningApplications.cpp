/*
 * Maps application ids to process ids under a mutex; an undeclared application gives an empty
 * list, and setting replaces the previous one.
 */
#include "platform/fake/FakeRunningApplications.h"

namespace kelto {

QList<qint64> FakeRunningApplications::processIds(const QString& appId) const {
    std::lock_guard lock(m_mutex);
    return m_processIds.value(appId);
}

void FakeRunningApplications::setProcessIds(const QString& appId, const QList<qint64>& processIds) {
    std::lock_guard lock(m_mutex);
    m_processIds.insert(appId, processIds);
}

}  // namespace kelto
