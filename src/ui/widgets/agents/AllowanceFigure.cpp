/*
 * Draws the text of the inherited allowance value, on one line or wrapped, with a style, ink,
 * alignment and opacity of its own. The setters only store their value and ask for a repaint, so
 * several changes in a row can end in a single paint. A watch on the figure's visibility switches
 * the inherited value on and off.
 */
#include "ui/widgets/agents/AllowanceFigure.h"

#include "ui/kit/Ink.h"
#include "ui/kit/WhileShowing.h"

#include <QPainter>

namespace kelto {

AllowanceFigure::AllowanceFigure(const Clock& clock, const TextStyle& style, QWidget* parent)
    : AgentAllowanceValue(clock, parent), m_style(style), m_ink(Ink::primary(0.95)) {
    m_showing = new WhileShowing(*this, [this] { setActive(true); }, [this] { setActive(false); });
}

// The watch stops the countdown as it goes, which must happen while the
// figure is whole, not among the children of a widget being torn down.
AllowanceFigure::~AllowanceFigure() { delete m_showing; }

void AllowanceFigure::setStyle(const TextStyle& style) {
    m_style = style;
    update();
}

void AllowanceFigure::setInk(const QColor& ink) {
    // An unchanged ink returns early, so setting the same colour again costs no repaint.
    if (ink == m_ink)
        return;
    m_ink = ink;
    update();
}

void AllowanceFigure::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void AllowanceFigure::setLines(int lines) {
    if (lines == m_lines)
        return;
    m_lines = lines;
    update();
}

void AllowanceFigure::setFade(qreal opacity) {
    if (opacity == m_fade)
        return;
    m_fade = opacity;
    update();
}

// Measured from the text of the moment, so the width has to be asked for again once the text or
// the style changes.
qreal AllowanceFigure::idealWidth() const { return m_style.lineWidth(text(), *this); }

void AllowanceFigure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_fade);
    if (m_lines > 1)
        m_style.drawWrapped(painter, rect(), text(), m_ink, m_alignment, m_lines);
    else
        m_style.drawLine(painter, rect(), text(), m_ink, m_alignment);
}

}  // namespace kelto
