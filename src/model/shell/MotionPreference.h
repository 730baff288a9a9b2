#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// Whether animations follow the desktop's reduce-motion setting or are always
// reduced. Stored under "notchMotion" as its raw text; "system" by default.
enum class MotionPreference {
    System,   // "system": follow the desktop's setting
    Reduced,  // "reduced": springs become short cross-fades
};

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<MotionPreference> {
    static constexpr RawCase<MotionPreference> table[] = {
        {MotionPreference::System, "system", QT_TRID_NOOP("Wie das System")},
        {MotionPreference::Reduced, "reduced", QT_TRID_NOOP("Immer reduziert")},
    };
};

}  // namespace kelto
