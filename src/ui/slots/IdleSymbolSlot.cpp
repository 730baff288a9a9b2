/*
 * Builds a row of one fixed symbol at size 10 in 30 % primary ink, whatever the style.
 */
#include "ui/slots/IdleSymbolSlot.h"

#include "ui/kit/Ink.h"

namespace kelto {

IdleSymbolSlot::IdleSymbolSlot(QString symbol, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_symbol(std::move(symbol)) {}

SlotRow IdleSymbolSlot::row() const { return SlotRow().symbol(m_symbol, 10, Ink::primary(0.3)); }

}  // namespace kelto
