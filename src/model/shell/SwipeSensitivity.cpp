#include "model/shell/SwipeSensitivity.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

template <>
QList<SwipeSensitivity> allCases<SwipeSensitivity>() {
    return {SwipeSensitivity::Low, SwipeSensitivity::Medium, SwipeSensitivity::High};
}

QString toRaw(SwipeSensitivity sensitivity) {
    switch (sensitivity) {
    case SwipeSensitivity::Low: return QStringLiteral("low");
    case SwipeSensitivity::Medium: return QStringLiteral("medium");
    case SwipeSensitivity::High: return QStringLiteral("high");
    }
    return {};
}

template <>
std::optional<SwipeSensitivity> fromRaw<SwipeSensitivity>(QStringView raw) {
    for (const SwipeSensitivity sensitivity : allCases<SwipeSensitivity>())
        if (toRaw(sensitivity) == raw)
            return sensitivity;
    return std::nullopt;
}

QString label(SwipeSensitivity sensitivity) {
    switch (sensitivity) {
    case SwipeSensitivity::Low: return L("Niedrig");
    case SwipeSensitivity::Medium: return L("Mittel");
    case SwipeSensitivity::High: return L("Hoch");
    }
    return {};
}

SwipeSensitivity currentSwipeSensitivity(const Defaults& defaults) {
    const QString stored = NotchSettings::swipeSensitivity.found(defaults).value_or(QString());
    return fromRaw<SwipeSensitivity>(stored).value_or(SwipeSensitivity::Medium);
}

}  // namespace kelto
