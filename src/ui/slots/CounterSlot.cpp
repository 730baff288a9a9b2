/*
 * Builds a row from a symbol and a count function that is called anew for each row, unchecked, so
 * it must hold a callable.
 */
#include "ui/slots/CounterSlot.h"

#include "ui/kit/Ink.h"
#include "ui/kit/TextRole.h"

namespace kelto {

CounterSlot::CounterSlot(QString symbol, std::function<int()> count, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_symbol(std::move(symbol)), m_count(std::move(count)) {}

SlotRow CounterSlot::row() const {
    const int count = m_count();
    // Large does not make it larger.
    const TextStyle text =
        (style().open ? TextRole::footnote : TextRole::label).withWeight(QFont::DemiBold).withMonospacedDigits();
    const QColor color = Ink::primary(count > 0 ? 0.9 : 0.35);
    SlotRow row;
    row.symbol(m_symbol, text.points(), color);
    // Zero leaves the symbol alone; the number may shrink to 0.6 only where the style is not
    // roomy.
    if (count > 0) {
        row.text(QString::number(count), style().roomy ? text : text.withMinimumScale(0.6), color);
    }
    return row;
}

}  // namespace kelto
