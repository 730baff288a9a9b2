#pragma once

#include "model/pages/NotchSlot.h"
#include "ui/slots/SlotSources.h"
#include "ui/slots/SlotStyle.h"

class QWidget;

namespace kelto {

// The drawing of a side place's reading: the view for a kind, in the style
// of the place, reading the stores it needs. Kinds whose view or store is
// missing draw nothing, in the smallest frame.
namespace SlotContent {

QWidget* make(NotchSlot kind, const SlotStyle& style, const SlotSources& sources, QWidget* parent);

}  // namespace SlotContent
}  // namespace kelto
