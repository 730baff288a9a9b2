/*
 * Turns battery kinds into their raw texts and back through one table, so both directions and the
 * list of cases stay in step. A linear search serves each lookup, and the order of the rows is the
 * order that allCases returns.
 */
#include "model/batteries/CompanionBatteryKind.h"

#include <QList>

#include <array>
#include <utility>

namespace kelto {

namespace {
constexpr std::array<std::pair<CompanionBatteryKind, const char16_t*>, 7> kindRawTexts{{
    {CompanionBatteryKind::Iphone, u"iphone"},
    {CompanionBatteryKind::Watch, u"watch"},
    {CompanionBatteryKind::Airpods, u"airpods"},
    {CompanionBatteryKind::Headphones, u"headphones"},
    {CompanionBatteryKind::Keyboard, u"keyboard"},
    {CompanionBatteryKind::Mouse, u"mouse"},
    {CompanionBatteryKind::Accessory, u"accessory"},
}};
}  // namespace

template <>
QList<CompanionBatteryKind> allCases<CompanionBatteryKind>() {
    QList<CompanionBatteryKind> kinds;
    for (const auto& [kind, raw] : kindRawTexts)
        kinds.append(kind);
    return kinds;
}

QString toRaw(CompanionBatteryKind kind) {
    for (const auto& [candidate, raw] : kindRawTexts) {
        if (candidate == kind)
            return QString::fromUtf16(raw);
    }
    // Reached only for a value that no row lists, such as an integer cast to the enum.
    return QStringLiteral("accessory");
}

template <>
std::optional<CompanionBatteryKind> fromRaw<CompanionBatteryKind>(QStringView raw) {
    for (const auto& [kind, text] : kindRawTexts) {
        if (raw == QStringView(text))
            return kind;
    }
    // The match is exact and case-sensitive: "watch" is found, "Watch" is not.
    return std::nullopt;
}

}  // namespace kelto
