/*
 * Turns changes of the power source and of caps lock into short notch alerts, with one watch per
 * event that follows its setting. apply() installs or removes the watches, and a stored connection
 * marks a watch as installed. A power change starts an asynchronous read, whose result passes a
 * generation check before it is compared with the last accepted state. Caps lock reports carry the
 * new state themselves and are compared directly.
 */
#include "model/controls/SystemEventWatcher.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/batteries/BatteryDevice.h"
#include "platform/CapsLock.h"
#include "platform/PowerSources.h"

#include <algorithm>

namespace kelto {

namespace {
constexpr double eventAlertSeconds = 1.6;
}  // namespace

SystemEventWatcher::SystemEventWatcher(Defaults& defaults, AlertCenter& alerts, PowerSources& powerSources,
                                       CapsLock& capsLock, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_alerts(alerts), m_powerSources(&powerSources), m_capsLock(&capsLock) {}

// Stops just the watches this object installed. Both services are held through QPointer, so one
// destroyed earlier reads as null and is skipped.
SystemEventWatcher::~SystemEventWatcher() {
    if (m_powerConnection && m_powerSources)
        m_powerSources->stopWatching();
    if (m_capsConnection && m_capsLock)
        m_capsLock->stop();
}

NotchAlert SystemEventWatcher::powerAlert(bool ac, int percent) {
    const QString subtitle = QString(QString::number(percent) % QStringLiteral(" %"));
    if (ac)
        return NotchAlert{.symbol = SymbolName("powerplug.fill"),
                          .title = L("Netzteil verbunden"),
                          .subtitle = subtitle,
                          .tint = NotchAlert::Tint::Green,
                          .duration = eventAlertSeconds};
    return NotchAlert{.symbol = SymbolName("battery.75percent"),
                      .title = L("Netzteil getrennt"),
                      .subtitle = subtitle,
                      .tint = NotchAlert::Tint::White,
                      .duration = eventAlertSeconds};
}

NotchAlert SystemEventWatcher::capsLockAlert(bool on) {
    return NotchAlert{.symbol = on ? SymbolName("capslock.fill") : SymbolName("capslock"),
                      .title = L("Feststelltaste"),
                      .subtitle = on ? L("An") : L("Aus"),
                      .tint = NotchAlert::Tint::White,
                      .duration = eventAlertSeconds};
}

void SystemEventWatcher::apply() {
    applyPower();
    applyCapsLock();
}

// Acts only when the setting and the stored connection disagree, so a repeated call neither
// connects twice nor stops a watch it did not start.
void SystemEventWatcher::applyPower() {
    if (!m_powerSources)
        return;
    const bool wanted = NotchSettings::livePower.value(m_defaults);
    if (wanted && !m_powerConnection) {
        // The new generation and the connection must both be in place before powerChanged(): it
        // captures the generation, and acceptPowerReading() drops readings while no connection is
        // stored.
        ++m_powerGeneration;
        m_powerConnection = connect(m_powerSources, &PowerSources::changed, this, &SystemEventWatcher::powerChanged);
        m_powerSources->startWatching();
        powerChanged();
    } else if (!wanted && m_powerConnection) {
        disconnect(m_powerConnection);
        m_powerConnection = {};
        m_powerSources->stopWatching();
        // Forgetting the last state makes the first reading after the next installation a silent
        // starting point. The raised generation drops reads still out: one started in generation 1
        // returns when the counter is at 2, or at 3 after a reinstall.
        m_lastAC.reset();
        ++m_powerGeneration;
    }
}

void SystemEventWatcher::applyCapsLock() {
    if (!m_capsLock)
        return;
    const bool wanted = NotchSettings::liveCapsLock.value(m_defaults);
    if (wanted && !m_capsConnection) {
        // Without a way to watch the keyboard nothing is installed; the next
        // apply() tries again.
        if (!m_capsLock->isAvailable())
            return;
        m_capsLock->start();
        // The current state is taken before connecting, so flagsChanged() compares the first
        // report with it and does not announce a key that was already on.
        m_capsOn = m_capsLock->isOn();
        m_capsConnection = connect(m_capsLock, &CapsLock::changed, this, &SystemEventWatcher::flagsChanged);
    } else if (!wanted && m_capsConnection) {
        disconnect(m_capsConnection);
        m_capsConnection = {};
        m_capsLock->stop();
    }
}

void SystemEventWatcher::powerChanged() {
    const qint64 generation = m_powerGeneration;
    // The read may return after this object is gone, so the callback holds a guarded pointer
    // instead of `this`.
    QPointer<SystemEventWatcher> alive(this);
    m_powerSources->read([alive, generation](std::optional<PowerSnapshot> snapshot) {
        if (!alive || !snapshot)
            return;
        const QList<BatteryDevice> devices = BatteryDevice::fromPowerSources(snapshot->sources);
        const auto internal = std::find_if(devices.cbegin(), devices.cend(),
                                           [](const BatteryDevice& device) { return device.isInternal; });
        // Without an internal battery there is nothing to announce.
        if (internal == devices.cend())
            return;
        alive->acceptPowerReading(generation, snapshot->onAcPower, internal->percent);
    });
}

// An alert needs an earlier accepted reading with the other source. Readings of adapter, battery
// at 80 %, battery at 79 % post one alert, at the second; the first only sets the state.
void SystemEventWatcher::acceptPowerReading(qint64 generation, bool ac, int percent) {
    if (generation != m_powerGeneration || !m_powerConnection)
        return;
    if (m_lastAC && *m_lastAC != ac && NotchSettings::livePower.value(m_defaults))
        m_alerts.post(powerAlert(ac, percent));
    m_lastAC = ac;
}

void SystemEventWatcher::flagsChanged(bool caps) {
    if (caps == m_capsOn)
        return;
    // Stored before the setting is checked, so the state stays current even when the setting is
    // off but apply() has not yet removed the watch.
    m_capsOn = caps;
    if (!NotchSettings::liveCapsLock.value(m_defaults))
        return;
    m_alerts.post(capsLockAlert(caps));
}

}  // namespace kelto
