#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// The appearance of the program's windows (the notch panel always draws
// dark). Stored under "notchAppearance"; missing or unknown means System.
enum class NotchAppearance {
    System,  // "system": follow the desktop
    Light,   // "light"
    Dark,    // "dark"
};

template <>
QList<NotchAppearance> allCases<NotchAppearance>();
QString toRaw(NotchAppearance appearance);
// "Wie das System", "Hell" or "Dunkel", localised.
QString label(NotchAppearance appearance);
template <>
std::optional<NotchAppearance> fromRaw<NotchAppearance>(QStringView raw);

NotchAppearance currentNotchAppearance(const Defaults& defaults);

}  // namespace kelto
