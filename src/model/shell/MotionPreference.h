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

// The cases in the order the settings offer them.
template <>
QList<MotionPreference> allCases<MotionPreference>();
QString toRaw(MotionPreference preference);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<MotionPreference> fromRaw<MotionPreference>(QStringView raw);
QString label(MotionPreference preference);

}  // namespace kelto
