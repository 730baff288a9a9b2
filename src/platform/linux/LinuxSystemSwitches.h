#pragma once

#include "platform/SystemSwitches.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <functional>
#include <memory>

class QDBusServiceWatcher;

namespace kelto {

// The system switches through the session's services, every call
// asynchronous with a time-out:
// - Wi-Fi: NetworkManager (system bus) `WirelessEnabled`, and the network
//   name of the active wireless connection; absent without a wireless
//   device;
// - Bluetooth: the first BlueZ adapter's `Powered` (system bus);
// - dark mode: read from the desktop portal's `color-scheme`; written as
//   GNOME's `color-scheme` setting through `gsettings` where GNOME runs, and
//   as Plasma's Breeze colour scheme, dark or light, through
//   `plasma-apply-colorscheme` where KDE Plasma runs; elsewhere it cannot
//   be switched from here;
// - do not disturb: GNOME's `show-banners` through the portal, else the
//   notification server's `Inhibited` property; read only.
// A service that is missing or fails reads as absent. While watched, the
// services' change signals and their names coming and going are reported.
class LinuxSystemSwitches : public SystemSwitches {
    Q_OBJECT

public:
    // Whose setting dark mode is written to.
    enum class DarkWriter { None, Gnome, Plasma };

    struct Options {
        // Milliseconds a call may take before its value counts as absent.
        int timeoutMs = 3000;
        // By default the running desktop's, when it is GNOME or KDE Plasma.
        std::optional<DarkWriter> darkWriter{};
        // The writer's program, found on PATH when empty.
        QString darkProgram{};
    };

    LinuxSystemSwitches(const QDBusConnection& systemBus, const QDBusConnection& sessionBus);
    LinuxSystemSwitches(const QDBusConnection& systemBus, const QDBusConnection& sessionBus, Options options);
    ~LinuxSystemSwitches() override;

    void readSwitches(Read done) override;
    void writeWifi(bool on, Written done) override;
    void writeBluetooth(bool on, Written done) override;
    void writeDark(bool dark, Written done) override;

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private Q_SLOTS:
    void onChanged();
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    struct SwitchRead;
    using Reply = std::function<void(const QDBusMessage& reply)>;

    void call(QDBusConnection& bus, const QDBusMessage& message, Reply reply);
    void readWifi(const std::shared_ptr<SwitchRead>& read);
    void findWifiDevice(QStringList devices, std::function<void(bool found)> done);
    void readWifiName(const std::shared_ptr<SwitchRead>& read, const QStringList& active);
    void readBluetooth(const std::shared_ptr<SwitchRead>& read);
    void readSetting(const QString& nameSpace, const QString& key, std::function<void(const QVariant& value)> done);
    void readDark(const std::shared_ptr<SwitchRead>& read);
    void readDoNotDisturb(const std::shared_ptr<SwitchRead>& read);
    void readInhibited(const std::shared_ptr<SwitchRead>& read);
    QString darkWriterProgram() const;
    void findAdapter(std::function<void(const QString& path, std::optional<bool> powered)> done);
    void followSignals(bool follow);

    QDBusConnection m_system;
    QDBusConnection m_session;
    Options m_options;
    QDBusServiceWatcher* m_systemNames = nullptr;
    QDBusServiceWatcher* m_sessionNames = nullptr;
    bool m_portalLacksReadOne = false;
};

}  // namespace kelto
