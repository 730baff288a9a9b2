/*
 * Turns the preference into its stored text and label, and stored text back into the preference.
 */
#include "model/shell/AgentWindowPreference.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<AgentWindowPreference> allCases<AgentWindowPreference>() {
    // fromRaw searches this list, so a case left out here could be stored but not read back.
    return {AgentWindowPreference::Urgent, AgentWindowPreference::FiveHours, AgentWindowPreference::Week};
}

QString toRaw(AgentWindowPreference preference) {
    switch (preference) {
    case AgentWindowPreference::Urgent: return QStringLiteral("urgent");
    case AgentWindowPreference::FiveHours: return QStringLiteral("fiveHours");
    case AgentWindowPreference::Week: return QStringLiteral("week");
    }
    // Reached only by a value outside the enum.
    return {};
}

template <>
std::optional<AgentWindowPreference> fromRaw<AgentWindowPreference>(QStringView raw) {
    // Compares through toRaw, so both directions share one spelling. The match is exact: "Week"
    // gives none.
    for (const AgentWindowPreference preference : allCases<AgentWindowPreference>())
        if (toRaw(preference) == raw)
            return preference;
    return std::nullopt;
}

QString label(AgentWindowPreference preference) {
    switch (preference) {
    case AgentWindowPreference::Urgent: return L("5 Stunden + Woche (gekoppelt)");
    case AgentWindowPreference::FiveHours: return L("Immer 5 Stunden");
    case AgentWindowPreference::Week: return L("Immer die Woche");
    }
    return {};
}

}  // namespace kelto
