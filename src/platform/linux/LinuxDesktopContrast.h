#pragma once

#include "platform/DesktopContrast.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

namespace kelto {

// The desktop's contrast setting on Linux: the XDG desktop portal's
// settings (org.freedesktop.portal.Desktop, interface
// org.freedesktop.portal.Settings, on the session bus), key `contrast` of
// `org.freedesktop.appearance`, an unsigned number: 1 asks for higher
// contrast, 0 (or any other value) for none. Asked with ReadOne (portal
// version 2), else with the older Read; followed through the portal's
// SettingChanged signal. Without a portal, or one that does not know the
// key, the service is unavailable until the portal announces a value.
// Nothing here blocks. Main thread only.
class LinuxDesktopContrast : public DesktopContrast {
    Q_OBJECT

public:
    explicit LinuxDesktopContrast(QDBusConnection sessionBus, int timeoutMs = 5000);
    ~LinuxDesktopContrast() override;

    bool isAvailable() const override { return m_available; }
    bool increasedContrast() const override { return m_increased; }

private Q_SLOTS:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void read(bool legacyRead);
    void adopt(const QVariant& value);

    QDBusConnection m_bus;
    int m_timeoutMs;
    bool m_available = false;
    bool m_increased = false;
    // SettingChanged signals seen: a read answered after one is older than
    // it and is dropped.
    int m_announced = 0;
};

}  // namespace kelto
