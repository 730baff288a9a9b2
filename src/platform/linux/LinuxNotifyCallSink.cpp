/*
 * Passes method calls to the callback and swallows other messages; returning true for both keeps
 * Qt from sending an error reply for an unhandled call.
 */
#include "platform/linux/LinuxNotifyCallSink.h"

#include <QDBusMessage>

namespace kelto {

LinuxNotifyCallSink::LinuxNotifyCallSink(Received received, QObject* parent)
    : QDBusVirtualObject(parent), m_received(std::move(received)) {}

QString LinuxNotifyCallSink::introspect(const QString&) const {
    return {};
}

bool LinuxNotifyCallSink::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    if (message.type() == QDBusMessage::MethodCallMessage && m_received)
        m_received(message);
    return true;
}

}  // namespace kelto
