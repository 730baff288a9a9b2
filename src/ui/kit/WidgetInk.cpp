/*
 * Defines the widget inks as Ink::white() at 0.95, 0.6 and 0.08.
 */
#include "ui/kit/WidgetInk.h"

#include "ui/kit/Ink.h"

namespace kelto::WidgetInk {

QColor primary() { return Ink::white(0.95); }

QColor secondary() { return Ink::white(0.6); }

QColor plate() { return Ink::white(0.08); }

}  // namespace kelto::WidgetInk
