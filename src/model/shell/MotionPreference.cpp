/*
 * Converts a motion preference to its stored text and localised label, and finds the case again
 * from stored text by comparing it with each case's own text, so writing and reading cannot drift
 * apart.
 */
#include "model/shell/MotionPreference.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<MotionPreference> allCases<MotionPreference>() {
    return {MotionPreference::System, MotionPreference::Reduced};
}

QString toRaw(MotionPreference preference) {
    switch (preference) {
    case MotionPreference::System: return QStringLiteral("system");
    case MotionPreference::Reduced: return QStringLiteral("reduced");
    }
    return {};
}

template <>
std::optional<MotionPreference> fromRaw<MotionPreference>(QStringView raw) {
    // The match is exact and case-sensitive: "reduced" gives Reduced, while "Reduced" gives none
    // and leaves the fallback to the caller.
    for (const MotionPreference preference : allCases<MotionPreference>())
        if (toRaw(preference) == raw)
            return preference;
    return std::nullopt;
}

QString label(MotionPreference preference) {
    switch (preference) {
    case MotionPreference::System: return L("Wie das System");
    case MotionPreference::Reduced: return L("Immer reduziert");
    }
    return {};
}

}  // namespace kelto
