#pragma once

#include <QColor>

namespace kelto {

// The signal colours of the agents' usage readings.
namespace AgentInk {

// A provider whose shown usage is at the warning share or more.
QColor warning();
// A provider or one of its shown windows that is used up.
QColor exhausted();
// A provider that needs the user first: the desktop's accent blue.
QColor accent();

}  // namespace AgentInk
}  // namespace kelto
