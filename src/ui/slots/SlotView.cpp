#include "ui/slots/SlotView.h"

#include <QPainter>

namespace kelto {

SlotView::SlotView(const SlotStyle& style, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SlotView::setStyle(const SlotStyle& style) {
    if (style == m_style)
        return;
    m_style = style;
    refresh();
}

QSize SlotView::sizeHint() const { return row().idealSize(*this).toSize().expandedTo(QSize(1, 1)); }

void SlotView::refresh() {
    updateGeometry();
    update();
}

void SlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    row().paint(painter, rect());
}

TextStyle SlotView::slotText(qreal points, bool monospacedDigits) {
    const TextStyle style = TextStyle(points, QFont::DemiBold).withMinimumScale(0.6);
    return monospacedDigits ? style.withMonospacedDigits() : style;
}

}  // namespace kelto
