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

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<NotchAppearance> {
    static constexpr RawCase<NotchAppearance> table[] = {
        {NotchAppearance::System, "system", QT_TRID_NOOP("Wie das System")},
        {NotchAppearance::Light, "light", QT_TRID_NOOP("Hell")},
        {NotchAppearance::Dark, "dark", QT_TRID_NOOP("Dunkel")},
    };
};

NotchAppearance currentNotchAppearance(const Defaults& defaults);

}  // namespace kelto
