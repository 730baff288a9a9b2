/*
 * Turns the stored swipe setting into a case; a missing setting goes through the same lookup as an
 * unknown text, so one fallback serves both.
 */
#include "model/shell/SwipeSensitivity.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

SwipeSensitivity currentSwipeSensitivity(const Defaults& defaults) {
    const QString stored = NotchSettings::swipeSensitivity.found(defaults).value_or(QString());
    return fromRaw<SwipeSensitivity>(stored).value_or(SwipeSensitivity::Medium);
}

}  // namespace kelto
