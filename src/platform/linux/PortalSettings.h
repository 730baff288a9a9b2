#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

class QObject;

namespace kelto {

// The XDG desktop portal's settings (org.freedesktop.portal.Desktop,
// interface org.freedesktop.portal.Settings, on the session bus), as the
// desktop-setting backends read and follow them.
namespace PortalSettings {

// A call reading one key: ReadOne (portal version 2), or with `legacyRead`
// the older Read, whose answer wraps the value in one more variant.
QDBusMessage readCall(const QString& nameSpace, const QString& key, bool legacyRead);
// The value inside its variant wrappers: ReadOne and SettingChanged wrap it
// once, Read twice.
QVariant unwrapped(QVariant value);
// Whether `error` says no portal runs on the bus.
bool serviceMissing(const QDBusError& error);
// Whether `error` says the portal is older than ReadOne.
bool readOneUnknown(const QDBusError& error);
// Connects (or disconnects) `slot` of `receiver`, taking
// (QString nameSpace, QString key, QDBusVariant value), to SettingChanged.
bool follow(QDBusConnection& bus, QObject* receiver, const char* slot, bool connect);

}  // namespace PortalSettings
}  // namespace kelto
