/*
 * Maps the agents' signal colours onto the shared inks, mixing none of its own.
 */
#include "ui/widgets/agents/AgentInk.h"

#include "ui/kit/Ink.h"

namespace kelto::AgentInk {

QColor warning() { return Ink::warning(); }
QColor exhausted() { return Ink::negative(); }
QColor accent() { return Ink::blue(); }

}  // namespace kelto::AgentInk
