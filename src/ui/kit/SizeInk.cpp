#include "ui/kit/SizeInk.h"

#include "ui/kit/Ink.h"

namespace kelto::SizeInk {

QColor primary() { return Ink::white(0.95); }

QColor secondary() { return Ink::white(0.6); }

QColor red() { return QColor::fromRgbF(0.94f, 0.35f, 0.31f); }

}  // namespace kelto::SizeInk
