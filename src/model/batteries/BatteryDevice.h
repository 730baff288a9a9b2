#pragma once

#include "model/batteries/CompanionBatteryKind.h"
#include "platform/PowerSource.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// One battery as the program shows it: the computer's own battery ("mac"),
// an uninterruptible power supply ("ups-<source id>-<name>"), or a reading
// of another device merged in by the battery store.
struct BatteryDevice {
    QString id{};
    QString name{};
    bool isInternal = false;
    int percent = 0;  // 0 to 100
    bool charging = false;
    bool externalPower = false;  // the battery's owner runs on external power
    CompanionBatteryKind kind = CompanionBatteryKind::Accessory;
    std::optional<QDateTime> observedAt{};  // none for the computer's power sources, which are always current

    bool operator==(const BatteryDevice&) const = default;

    // The name of the symbol that stands for the device.
    QString symbol() const;

    // The batteries among the power sources, in the platform's order except
    // that the internal battery comes first; of sources with the same id the
    // first listed is kept.
    static QList<BatteryDevice> fromPowerSources(const QList<PowerSource>& sources);
    // The battery one source describes (at `index` in the platform's list),
    // or none when it is not shown: absent, neither the internal battery nor
    // a UPS, in no known power state, or with a charge outside 0 to 100.
    static std::optional<BatteryDevice> decode(const PowerSource& source, int index);
};

}  // namespace kelto
