#pragma once

#include "platform/RunningApplications.h"

#include <QHash>

#include <mutex>

namespace kelto {

// Running applications as a test declares them. Thread-safe.
class FakeRunningApplications : public RunningApplications {
public:
    QList<qint64> processIds(const QString& appId) const override;

    void setProcessIds(const QString& appId, const QList<qint64>& processIds);

private:
    mutable std::mutex m_mutex;
    QHash<QString, QList<qint64>> m_processIds;
};

}  // namespace kelto
