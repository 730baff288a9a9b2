/*
 * Sizes and paints a widget from whatever row() returns at that moment, keeping no copy of the
 * row. A new style goes through follow, which has the layout measure again and then repaints.
 */
#include "ui/slots/SlotView.h"

#include <QPainter>

namespace kelto {

SlotView::SlotView(const SlotStyle& style, Clicks clicks, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents, clicks == Clicks::Ignored);
}

void SlotView::setStyle(const SlotStyle& style) {
    if (style == m_style)
        return;
    m_style = style;
    // A virtual call, so a reading that overrides follow also brings its own data up to date for
    // the new style.
    follow();
}

void SlotView::follow() {
    updateGeometry();
    update();
}

QSize SlotView::sizeHint() const {
    // An empty row, which paints nothing here, still reports 1 by 1.
    const SlotRow now = row();
    // Rounded up: a row a fraction of a point narrower than its text cuts it.
    return now.isEmpty() ? QSize(1, 1) : now.hint(*this).expandedTo(QSize(1, 1));
}

void SlotView::paintEvent(QPaintEvent*) {
    const SlotRow now = row();
    if (now.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    now.draw(painter, rect());
}

TextStyle SlotView::slotText(qreal points, bool monospacedDigits) {
    const TextStyle style = TextStyle(points, QFont::DemiBold).withMinimumScale(0.6);
    return monospacedDigits ? style.withMonospacedDigits() : style;
}

}  // namespace kelto
