#include "ui/slots/CounterSlot.h"

#include "ui/kit/Ink.h"

namespace kelto {

CounterSlot::CounterSlot(QString symbol, std::function<int()> count, const SlotStyle& style, QWidget* parent)
    : SlotView(style, parent), m_symbol(std::move(symbol)), m_count(std::move(count)) {}

SlotRow CounterSlot::row() const {
    const int count = m_count();
    // Large does not make it larger.
    const qreal points = style().open ? 11 : 10;
    SlotRow row;
    row.symbol = m_symbol;
    row.symbolPoints = points;
    if (count > 0)
        row.text = QString::number(count);
    TextStyle text = TextStyle(points, QFont::DemiBold).withMonospacedDigits();
    row.textStyle = style().roomy ? text : text.withMinimumScale(0.6);
    row.color = Ink::primary(count > 0 ? 0.9 : 0.35);
    return row;
}

}  // namespace kelto
