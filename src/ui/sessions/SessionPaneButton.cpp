/*
 * Draws a one-line button and works out the size it needs. sizeHint() and paintLabel() follow the
 * same sum: padding at both ends, side plus gap for each symbol, the text in what remains. Change
 * one and the other must follow, or the text no longer fits. Setters that alter the width
 * therefore call updateGeometry() as well as update().
 */
#include "ui/sessions/SessionPaneButton.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kelto {

SessionPaneButton::SessionPaneButton(Animator& animator, const QString& text, const std::optional<QString>& symbol,
                                     qreal points, QFont::Weight weight, std::function<void()> action,
                                     QWidget* parent)
    : PressableButton(animator, parent), m_text(text), m_symbol(symbol), m_points(points), m_weight(weight) {
    setShape(TileShape::capsule());
    setLabel([this](QPainter& painter, const QRectF& frame) { paintLabel(painter, frame); });
    setAccessibleName(text);
    // An empty function is not connected, because calling one throws; such a button is used
    // through its clicked signal.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void SessionPaneButton::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void SessionPaneButton::setTrailingSymbol(const QString& symbol) {
    m_trailingSymbol = symbol;
    updateGeometry();
    update();
}

void SessionPaneButton::setChosen(bool chosen) {
    if (chosen == m_chosen)
        return;
    // The capsule lies inside the frame and takes no extra room, so a repaint is enough.
    m_chosen = chosen;
    update();
}

QSize SessionPaneButton::sizeHint() const {
    const TextStyle style(m_points, m_weight);
    qreal width = style.lineWidth(m_text, *this) + 2 * kPadding;
    if (m_symbol)
        width += SymbolStyle(m_points).side() + kSymbolGap;
    if (m_trailingSymbol)
        width += SymbolStyle(m_points).side() + kSymbolGap;
    // Rounded up, so the text does not lose a fraction of a pixel.
    return {int(std::ceil(width)), int(kHeight)};
}

void SessionPaneButton::paintLabel(QPainter& painter, const QRectF& frame) const {
    if (m_chosen) {
        QPainterPath capsule;
        // Half the height as radius gives round ends: 11 for a frame 22 high, 14 for one 28 high.
        capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        painter.fillPath(capsule, Ink::white(kChosenOpacity));
    }
    const QColor ink = Ink::white(isEnabled() ? kTextOpacity : kDisabledOpacity);
    // Shrinks from the left for the leading symbol and from the right for the trailing one; the
    // text gets the rest.
    QRectF rest = frame.adjusted(kPadding, 0, -kPadding, 0);
    if (m_symbol) {
        const SymbolStyle symbol(m_points);
        const QRectF square(rest.left(), rest.center().y() - symbol.side() / 2, symbol.side(), symbol.side());
        symbol.draw(painter, square, *m_symbol, ink);
        rest.setLeft(square.right() + kSymbolGap);
    }
    if (m_trailingSymbol) {
        const SymbolStyle symbol(m_points);
        const QRectF square(rest.right() - symbol.side(), rest.center().y() - symbol.side() / 2, symbol.side(),
                            symbol.side());
        symbol.draw(painter, square, *m_trailingSymbol, ink);
        rest.setRight(square.left() - kSymbolGap);
    }
    TextStyle(m_points, m_weight).drawLine(painter, rest, m_text, ink, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
