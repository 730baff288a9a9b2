/*
 * Holds one child widget with a reading, made by SlotContent, and replaces it as a whole when the
 * kind or the style changes. A mark hides that child and is painted by the place itself, so the
 * reading stays ready underneath. Resizing, showing, layout requests and new content all end in
 * placeContent().
 */
#include "ui/slots/SidePlaceView.h"

#include "ui/kit/FadingPicture.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/slots/SlotContent.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelto {

SidePlaceView::SidePlaceView(const SlotSources& sources, Animator& animator, QWidget* parent)
    : QWidget(parent), m_sources(sources), m_animator(animator) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void SidePlaceView::show(NotchSlot kind, const SlotStyle& style) {
    if (m_kind == kind && m_style == style && m_content)
        return;
    // Must come before the delete below, while the old reading is still there to fade from. A
    // change of style alone swaps without a fade.
    if (m_kind && m_kind != kind && isVisible())
        FadingPicture::over(*this, m_animator, Motion::easeOut(0.16));
    delete m_content;
    m_kind = kind;
    m_style = style;
    m_content = SlotContent::make(kind, style, m_sources, this);
    // A child added to a parent already on screen stays hidden until it is shown explicitly; under
    // a mark it has to stay hidden.
    m_content->setVisible(!m_mark);
    setAccessibleName(label(kind));
    placeContent();
}

void SidePlaceView::showMark(const std::optional<QString>& symbol) {
    if (symbol == m_mark)
        return;
    m_mark = symbol;
    if (m_content)
        m_content->setVisible(!m_mark);
    placeContent();
    update();
}

// The reading at its ideal size, centred, never wider than the place.
void SidePlaceView::placeContent() {
    if (!m_content)
        return;
    // A 60 × 14 reading in a 40 × 30 place becomes 40 × 14 at (0, 8).
    const QSize ideal = m_content->sizeHint().boundedTo(size());
    m_content->setGeometry(QRect(QPoint((width() - ideal.width()) / 2, (height() - ideal.height()) / 2), ideal));
}

void SidePlaceView::resizeEvent(QResizeEvent*) { placeContent(); }

void SidePlaceView::showEvent(QShowEvent*) { placeContent(); }

// A reading that changed its size (a longer text) asks to be placed anew.
bool SidePlaceView::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        placeContent();
    return QWidget::event(event);
}

void SidePlaceView::paintEvent(QPaintEvent*) {
    if (!m_mark)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolRole::footnote.draw(painter, rect(), *m_mark, Ink::primary(0.9));
}

void SidePlaceView::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the place drops the click.
    if (m_tappable && m_kind && tapped && rect().contains(event->position().toPoint()))
        tapped(*m_kind);
    event->accept();
}

}  // namespace kelto
