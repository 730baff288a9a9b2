#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// How far a released sideways swipe must travel to change the page; the
// page strip turns each case into a fraction of the page width. Stored under
// "notchSwipeSensitivity" as its raw text; "medium" by default.
enum class SwipeSensitivity {
    Low,     // "low"
    Medium,  // "medium"
    High,    // "high"
};

// The cases in the order the settings offer them.
template <>
QList<SwipeSensitivity> allCases<SwipeSensitivity>();
QString toRaw(SwipeSensitivity sensitivity);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<SwipeSensitivity> fromRaw<SwipeSensitivity>(QStringView raw);
QString label(SwipeSensitivity sensitivity);

// The sensitivity in force: the stored one, or medium when nothing or a text
// of no case is stored.
SwipeSensitivity currentSwipeSensitivity(const Defaults& defaults);

}  // namespace kelto
