/*
 * Returns three colours: a fixed amber, a fixed red and the kit's own blue.
 */
#include "ui/cards/AgentInk.h"

#include "ui/kit/Ink.h"

namespace kelto::AgentInk {

QColor warning() { return QColor::fromRgbF(0.98f, 0.71f, 0.24f); }
QColor exhausted() { return QColor::fromRgbF(0.94f, 0.35f, 0.31f); }
QColor accent() { return Ink::blue(); }

}  // namespace kelto::AgentInk
