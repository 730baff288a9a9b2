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

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<SwipeSensitivity> {
    static constexpr RawCase<SwipeSensitivity> table[] = {
        {SwipeSensitivity::Low, "low", QT_TRID_NOOP("Niedrig")},
        {SwipeSensitivity::Medium, "medium", QT_TRID_NOOP("Mittel")},
        {SwipeSensitivity::High, "high", QT_TRID_NOOP("Hoch")},
    };
};

// The sensitivity in force: the stored one, or medium when nothing or a text
// of no case is stored.
SwipeSensitivity currentSwipeSensitivity(const Defaults& defaults);

}  // namespace kelto
