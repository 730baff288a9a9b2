/*
 * Animates and paints the hint with two values: one for how far it is shown, which drives opacity
 * and scale, and one for the symbol's hop. setShown() starts both, and the end of the upward hop
 * starts the drop back. Every change of either value emits changed(), which the owner must answer
 * by repainting, since nothing here draws by itself.
 */
#include "ui/panel/PeekHint.h"

#include "core/Localization.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal kSymbolToText = 5;
constexpr TextStyle kWord = TextRole::footnote.withWeight(QFont::DemiBold);
constexpr double kHopDelay = 0.1;

SymbolStyle symbolStyle(bool vertical) { return vertical ? SymbolRole::body : SymbolRole::footnote; }

}  // namespace

PeekHint::PeekHint(Animator& animator, QObject* parent)
    : QObject(parent), m_animator(animator), m_shown(animator, 0), m_lift(animator, 0) {
    connect(&m_shown, &MotionValue::changed, this, &PeekHint::changed);
    connect(&m_lift, &MotionValue::changed, this, &PeekHint::changed);
    // Also fires once the drop back has settled; dropBack() tells the two apart by the value, so
    // the hop does not repeat.
    connect(&m_lift, &MotionValue::settled, this, &PeekHint::dropBack);
}

// The strip lies inward of the band. At the bottom edge, with the outline ending at 100 and a band
// of 32, it runs from 38 to 68.
QRectF PeekHint::frame(const QRectF& shape, NotchEdge edge, qreal band) {
    switch (edge) {
    case NotchEdge::Top:
        return {shape.left(), shape.top() + band, shape.width(), kThickness};
    case NotchEdge::Bottom:
        return {shape.left(), shape.bottom() - band - kThickness, shape.width(), kThickness};
    case NotchEdge::Leading:
        return {shape.left() + band, shape.top(), kThickness, shape.height()};
    case NotchEdge::Trailing:
        return {shape.right() - band - kThickness, shape.top(), kThickness, shape.height()};
    }
    return {};
}

void PeekHint::setVertical(bool vertical) {
    if (vertical == m_vertical)
        return;
    m_vertical = vertical;
    Q_EMIT changed();
}

void PeekHint::setShown(bool shown) {
    // isShown() reads the target, not the present level, so a repeated call during a fade does not
    // restart it or hop again.
    if (shown == isShown())
        return;
    m_shown.animateTo(shown ? 1 : 0, Motion::easeOut(shown ? 0.18 : 0.1));
    if (shown)
        hop();
}

// A small decorative motion, left out under reduced motion. Going away
// does not cut a hop short: it still rises and drops back.
void PeekHint::hop() {
    if (m_animator.reducesMotion())
        return;
    m_lift.animateTo(1, Motion::easeOut(0.1).delayed(kHopDelay));
}

// At the top of its hop the symbol drops back with a bounce.
void PeekHint::dropBack() {
    if (m_lift.value() >= 1)
        m_lift.animateTo(0, Motion::spring(0.3, 0.45));
}

void PeekHint::paint(QPainter& painter, const QRectF& frame) const {
    const qreal level = m_shown.value();
    if (level <= 0)
        return;
    const SymbolStyle symbol = symbolStyle(m_vertical);
    const QString word = m_vertical ? QString() : L("Ablage");
    const qreal wordWidth = m_vertical ? 0 : kWord.lineWidth(word, *painter.device());
    const qreal rowWidth = symbol.side() + (m_vertical ? 0 : kSymbolToText + wordWidth);
    const QColor ink = Ink::white(0.9);
    // Grows from 0.9 to full size: at level 0.5 the scale is 0.95. The anchor keeps the middle of
    // the strip's top edge in place.
    const qreal scale = kHiddenScale + (1 - kHiddenScale) * level;
    const QPointF anchor(frame.center().x(), frame.top());

    painter.save();
    // The level is limited to what an opacity may be, and multiplied in so that the painter's own
    // fade still counts.
    painter.setOpacity(painter.opacity() * std::clamp<qreal>(level, 0, 1));
    painter.translate(anchor);
    painter.scale(scale, scale);
    painter.translate(-anchor);
    // Symbol, gap and word are centred as one row; on a side edge the row is the symbol alone.
    const qreal left = frame.center().x() - rowWidth / 2;
    QRectF symbolFrame(left, frame.center().y() - symbol.side() / 2, symbol.side(), symbol.side());
    // Only the symbol is raised, by up to 3 points; the word stays still.
    symbolFrame.translate(0, -kHop * m_lift.value());
    symbol.draw(painter, symbolFrame, SymbolName("tray.and.arrow.down.fill"), ink);
    if (!m_vertical)
        kWord.drawLine(painter, QRectF(left + symbol.side() + kSymbolToText, frame.top(), wordWidth, frame.height()),
                       word, ink, Qt::AlignLeft);
    painter.restore();
}

}  // namespace kelto
