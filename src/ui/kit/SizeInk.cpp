/*
 * Takes three widget colours from Ink on each call, storing none.
 */
#include "ui/kit/SizeInk.h"

#include "ui/kit/Ink.h"

namespace kelto::SizeInk {

QColor primary() { return Ink::white(0.95); }

QColor secondary() { return Ink::white(0.6); }

QColor red() { return Ink::negative(); }

}  // namespace kelto::SizeInk
