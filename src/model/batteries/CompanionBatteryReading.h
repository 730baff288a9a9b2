#pragma once

#include "model/batteries/CompanionBatteryKind.h"

#include <QDateTime>
#include <QString>

namespace kelto {

// One battery level of one other device (the companion phone, its watch or
// a Bluetooth accessory) at one moment.
struct CompanionBatteryReading {
    QString id{};  // chosen by whoever makes the reading
    QString name{};
    CompanionBatteryKind kind = CompanionBatteryKind::Accessory;
    qint64 percent = 0;
    bool charging = false;
    QDateTime observedAt{};  // invalid counts as not finite

    static constexpr qsizetype maxTextBytes = 100;
    static constexpr qint64 keptSeconds = 604'800;
    static constexpr qint64 aheadSeconds = 60;

    bool operator==(const CompanionBatteryReading&) const = default;

    // The fields hold what a reading may hold: an id and a name of 1 to 100
    // UTF-8 bytes, no control or format character in the name, a percent of
    // 0 to 100 and a valid time. The time window is the caller's.
    bool valid() const;
    // Observed within the seven days before `now`, or at most a minute after.
    bool currentAt(const QDateTime& now) const;
};

}  // namespace kelto
