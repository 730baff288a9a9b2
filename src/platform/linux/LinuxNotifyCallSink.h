#pragma once

#include <QDBusVirtualObject>

#include <functional>

namespace kelto {

// Takes every method call that reaches a watching connection, at any object
// path, and hands it on. A watching connection must never answer: the bus
// drops a watcher that sends anything, so every call counts as handled and
// none gets a reply.
class LinuxNotifyCallSink : public QDBusVirtualObject {
    Q_OBJECT

public:
    using Received = std::function<void(const QDBusMessage& call)>;

    explicit LinuxNotifyCallSink(Received received, QObject* parent = nullptr);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    Received m_received;
};

}  // namespace kelto
