#include "ui/slots/CounterSlot.h"

#include "ui/kit/Ink.h"

namespace kelto {

CounterSlot::CounterSlot(QString symbol, std::function<int()> count, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_symbol(std::move(symbol)), m_count(std::move(count)) {}

SlotRow CounterSlot::row() const {
    const int count = m_count();
    // Large does not make it larger.
    const qreal points = style().open ? 11 : 10;
    const QColor color = Ink::primary(count > 0 ? 0.9 : 0.35);
    SlotRow row;
    row.symbol(m_symbol, points, color);
    if (count > 0) {
        const TextStyle text = TextStyle(points, QFont::DemiBold).withMonospacedDigits();
        row.text(QString::number(count), style().roomy ? text : text.withMinimumScale(0.6), color);
    }
    return row;
}

}  // namespace kelto
