#include "ui/slots/SlotView.h"

namespace kelto {

SlotView::SlotView(const SlotStyle& style, Clicks clicks, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents, clicks == Clicks::Ignored);
}

void SlotView::setStyle(const SlotStyle& style) {
    if (style == m_style)
        return;
    m_style = style;
    follow();
}

void SlotView::follow() {
    updateGeometry();
    update();
}

}  // namespace kelto
