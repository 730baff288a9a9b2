#pragma once

#include "model/batteries/BatteryReadingSource.h"
#include "model/batteries/CompanionLink.h"

namespace kelto {

class Clock;
class Defaults;
class PhoneBatteries;

// Keeps the companion phone's and watch's readings between the link and
// the rest of the program: at most two, one of each kind, merged by fixed
// rules (an older reading never replaces a newer one of the same device; a
// different phone replaces the old phone and its watch) and stored in the
// settings, so the last known levels are shown again after a relaunch.
// Owns the link. Main thread.
class DeviceBatteryBridge : public BatteryReadingSource {
    Q_OBJECT

public:
    DeviceBatteryBridge(Defaults& defaults, PhoneBatteries& phones, const Clock& clock, QObject* parent = nullptr);

    CompanionLink& link() { return m_link; }
    QList<CompanionBatteryReading> readings() const override { return m_readings; }

    // Disconnects the link, empties the readings and deletes the stored ones.
    void forget();

private:
    void receive(const QList<CompanionBatteryReading>& incoming);
    void publish(const QList<CompanionBatteryReading>& readings);

    Defaults& m_defaults;
    const Clock& m_clock;
    CompanionLink m_link;
    QList<CompanionBatteryReading> m_readings;
};

}  // namespace kelto
