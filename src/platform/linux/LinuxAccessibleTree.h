#pragma once

#include "platform/AccessibleTree.h"

#include <QDBusConnection>

namespace kelto {

// Other applications' trees through AT-SPI2. The trees live on the
// accessibility bus, whose address the session bus's org.a11y.Bus hands out;
// its registry lists every application that shows a tree, and the bus
// itself tells which process each of them runs as. Each opened tree has a
// connection of its own to that bus, made on the calling thread and closed
// with the tree, so readings on worker threads never share one.
class LinuxAccessibleTree : public AccessibleTree {
public:
    // `timeoutMs` bounds every single request.
    explicit LinuxAccessibleTree(QDBusConnection sessionBus, int timeoutMs = 2000);

    std::unique_ptr<AccessibleApplication> application(qint64 processId) const override;

private:
    QString accessibilityBusAddress() const;

    QDBusConnection m_sessionBus;
    int m_timeoutMs;
};

}  // namespace kelto
