#pragma once

#include "model/batteries/BatteryReadingSource.h"
#include "platform/AccessoryBatteries.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class ClockTimer;

// The battery levels of the Bluetooth accessories the user picked. A search
// offers the connected accessories that report a battery; the ones picked
// (at most eight) are followed, each published as one reading with the time
// its level arrived. An accessory that disconnects is no longer followed and
// its last reading stays; remove() forgets it. Connecting and pairing are the
// desktop's Bluetooth settings' job. Nothing survives a relaunch. Main
// thread.
class AccessoryBatteryMonitor : public BatteryReadingSource {
    Q_OBJECT

public:
    AccessoryBatteryMonitor(AccessoryBatteries& batteries, const Clock& clock, QObject* parent = nullptr);
    ~AccessoryBatteryMonitor() override;

    static constexpr int maxCandidates = 16;
    static constexpr int maxSelected = 8;
    static constexpr double searchSeconds = 30;
    static constexpr int maxNameLength = 50;

    QList<CompanionBatteryReading> readings() const override { return m_readings; }
    const QList<AccessoryBattery>& candidates() const { return m_candidates; }
    QString status() const { return m_status; }
    bool searching() const { return m_searching; }
    QStringList selected() const { return m_selected; }

    void search();
    void stopSearch();
    // Follows a candidate, given by its address.
    void connectTo(const QString& address);
    // Forgets an accessory given by its reading's id (its address).
    void remove(const QString& id);

    // The level one report carries: 0 to 100, else none.
    static std::optional<int> percent(qint64 reported);
    static CompanionBatteryKind kindFromName(const QString& name);

Q_SIGNALS:
    void changed();

private:
    void read();
    void take(const std::optional<QList<AccessoryBattery>>& devices);
    void publish(const AccessoryBattery& device);
    void setStatus(const QString& status);
    void follow(bool on);

    QPointer<AccessoryBatteries> m_batteries;
    const Clock& m_clock;
    QList<AccessoryBattery> m_candidates;
    QList<CompanionBatteryReading> m_readings;
    QStringList m_selected;
    QString m_status;
    bool m_searching = false;
    bool m_following = false;
    bool m_reading = false;
    bool m_readAgain = false;
    std::unique_ptr<ClockTimer> m_deadline;
    QMetaObject::Connection m_changes;
};

}  // namespace kelto
