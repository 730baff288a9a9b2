#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// Which usage window the agent views show. Stored under "notchAgentWindow"
// as its raw text; "urgent" by default.
enum class AgentWindowPreference {
    Urgent,     // "urgent": the five-hour and the week window, coupled
    FiveHours,  // "fiveHours": always the five-hour window
    Week,       // "week": always the week window
};

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<AgentWindowPreference> {
    static constexpr RawCase<AgentWindowPreference> table[] = {
        {AgentWindowPreference::Urgent, "urgent", QT_TRID_NOOP("5 Stunden + Woche (gekoppelt)")},
        {AgentWindowPreference::FiveHours, "fiveHours", QT_TRID_NOOP("Immer 5 Stunden")},
        {AgentWindowPreference::Week, "week", QT_TRID_NOOP("Immer die Woche")},
    };
};

}  // namespace kelto
