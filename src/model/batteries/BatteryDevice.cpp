/*
 * Converts the platform's power sources into battery devices with whole percent and picks a symbol
 * for each device. fromPowerSources() passes each source to decode(), leaves out rejected ones and
 * repeated ids, and moves internal batteries to the front. symbol() depends on the flag and the id
 * prefix that decode() sets.
 */
#include "model/batteries/BatteryDevice.h"

#include "core/Localization.h"
#include "core/Symbols.h"

#include <algorithm>
#include <cmath>

namespace kelto {

QString BatteryDevice::symbol() const {
    // This test and the next come before the switch because decode() gives both sorts the kind
    // Accessory, which would end in the general battery symbol.
    if (isInternal)
        return SymbolName("laptopcomputer");
    if (id.startsWith(QLatin1String("ups-")))
        return SymbolName("externaldrive.fill");
    switch (kind) {
    case CompanionBatteryKind::Iphone:
        return SymbolName("iphone");
    case CompanionBatteryKind::Watch:
        return SymbolName("applewatch");
    case CompanionBatteryKind::Airpods:
        return SymbolName("airpods");
    case CompanionBatteryKind::Headphones:
        return SymbolName("headphones");
    case CompanionBatteryKind::Keyboard:
        return SymbolName("keyboard");
    case CompanionBatteryKind::Mouse:
        return SymbolName("computermouse");
    case CompanionBatteryKind::Accessory:
        break;
    }
    return SymbolName("battery.100percent");
}

QList<BatteryDevice> BatteryDevice::fromPowerSources(const QList<PowerSource>& sources) {
    QList<BatteryDevice> devices;
    for (qsizetype index = 0; index < sources.size(); ++index) {
        // The index counts rejected sources too: a UPS in second place gets an id starting with
        // "ups-1-" even if the first source is dropped.
        const std::optional<BatteryDevice> device = decode(sources[index], int(index));
        if (!device)
            continue;
        // Internal batteries share the id "mac", so only the first is kept. Two UPS units of the
        // same name differ by index and both stay.
        const bool known = std::any_of(devices.cbegin(), devices.cend(),
                                       [&](const BatteryDevice& listed) { return listed.id == device->id; });
        if (!known)
            devices.append(*device);
    }
    // The stable form keeps the reported order within both groups.
    std::stable_partition(devices.begin(), devices.end(), [](const BatteryDevice& device) { return device.isInternal; });
    return devices;
}

std::optional<BatteryDevice> BatteryDevice::decode(const PowerSource& source, int index) {
    if (!source.present || source.type == PowerSourceType::Other || source.state == PowerSourceState::Unknown)
        return std::nullopt;
    // The platform reports the charge as a fraction of 100; whole percent
    // are its integer part.
    if (!std::isfinite(source.percentage) || source.percentage < 0 || source.percentage > 100)
        return std::nullopt;

    BatteryDevice device;
    // 99.9 becomes 99, so 100 appears only for a full 100. The range check above also keeps NaN
    // out of the conversion to int.
    device.percent = int(std::floor(source.percentage));
    device.charging = source.charging;
    device.externalPower = source.state == PowerSourceState::AcPower;
    device.kind = CompanionBatteryKind::Accessory;
    if (source.type == PowerSourceType::InternalBattery) {
        device.id = QStringLiteral("mac");
        device.name = L("Dieser Rechner");
        device.isInternal = true;
    } else {
        device.name = source.name.isEmpty() ? QStringLiteral("UPS") : source.name;
        // Built after the fallback name is set: an unnamed UPS at index 1 becomes "ups-1-UPS".
        device.id = QString(QStringLiteral("ups-") % QString::number(index) % u'-' % device.name);
    }
    return device;
}

}  // namespace kelto
