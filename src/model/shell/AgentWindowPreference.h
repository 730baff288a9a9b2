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

// The cases in the order the settings offer them.
template <>
QList<AgentWindowPreference> allCases<AgentWindowPreference>();
QString toRaw(AgentWindowPreference preference);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<AgentWindowPreference> fromRaw<AgentWindowPreference>(QStringView raw);
QString label(AgentWindowPreference preference);

}  // namespace kelto
