#pragma once

#include "model/alerts/NotchAlert.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <optional>

namespace kelto {

class AlertCenter;
class CapsLock;
class Defaults;
class PowerSources;

// Announces two system events as short notch alerts: the computer switching
// between the power adapter and its battery ("notchLive.power") and caps lock
// being switched on or off ("notchLive.capsLock"). Each watch exists only
// while its setting is on; apply() brings both in line with the settings.
// The state found when a watch is installed is never announced. Main thread.
class SystemEventWatcher : public QObject {
    Q_OBJECT

public:
    SystemEventWatcher(Defaults& defaults, AlertCenter& alerts, PowerSources& powerSources, CapsLock& capsLock,
                       QObject* parent = nullptr);
    ~SystemEventWatcher() override;

    // Reads both settings and installs or removes the watches to match.
    // Again with unchanged settings it changes nothing.
    void apply();

    bool powerWatched() const { return bool(m_powerConnection); }
    // Whether the last accepted power reading came from the adapter; none
    // until the first reading after installation.
    std::optional<bool> lastAC() const { return m_lastAC; }
    bool capsLockWatched() const { return bool(m_capsConnection); }
    bool capsOn() const { return m_capsOn; }

    static NotchAlert powerAlert(bool ac, int percent);
    static NotchAlert capsLockAlert(bool on);

private:
    void applyPower();
    void applyCapsLock();
    void powerChanged();
    void acceptPowerReading(qint64 generation, bool ac, int percent);
    void flagsChanged(bool caps);

    Defaults& m_defaults;
    AlertCenter& m_alerts;
    QPointer<PowerSources> m_powerSources;
    QPointer<CapsLock> m_capsLock;

    QMetaObject::Connection m_powerConnection;
    std::optional<bool> m_lastAC;
    qint64 m_powerGeneration = 0;  // makes readings started before a removal stale

    QMetaObject::Connection m_capsConnection;
    bool m_capsOn = false;
};

}  // namespace kelto
