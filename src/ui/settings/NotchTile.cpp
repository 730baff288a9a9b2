#include "ui/settings/NotchTile.h"

#include "ui/kit/DesktopPalette.h"
#include "ui/settings/DecorativeAccessible.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kelto {

namespace {

// Corner radii and the symbol's height as shares of the tile's side.
constexpr qreal tileTopRadius = 0.16;
constexpr qreal tileBottomRadius = 0.34;
constexpr qreal tileSymbolHeight = 0.52;
// The icon font draws a symbol at 20/24 of its em square, with its own
// margin around it.
constexpr qreal tileSymbolPerEm = 20.0 / 24.0;
constexpr qreal tileBorderWidth = 0.5;
constexpr qreal tileDarkBorderOpacity = 0.16;
// How far along an edge a corner's curve begins, as a multiple of its
// radius: beyond 1 the curve eases into the straight edge instead of
// meeting it at a kink, the smooth corner of the notch.
constexpr qreal tileSmoothing = 1.28;
// The control points of a smooth corner, as shares of its extent.
constexpr qreal tileHandle = 0.62;

// The rectangle with its corners smoothly rounded: `top` for the two upper
// corners, `bottom` for the two lower ones.
QPainterPath notchOutline(const QRectF& r, qreal top, qreal bottom) {
    const qreal half = std::min(r.width(), r.height()) / 2;
    const qreal t = std::min(top * tileSmoothing, half);
    const qreal b = std::min(bottom * tileSmoothing, half);
    QPainterPath path;
    path.moveTo(r.left() + t, r.top());
    path.lineTo(r.right() - t, r.top());
    path.cubicTo(r.right() - t * (1 - tileHandle), r.top(), r.right(), r.top() + t * (1 - tileHandle), r.right(),
                 r.top() + t);
    path.lineTo(r.right(), r.bottom() - b);
    path.cubicTo(r.right(), r.bottom() - b * (1 - tileHandle), r.right() - b * (1 - tileHandle), r.bottom(),
                 r.right() - b, r.bottom());
    path.lineTo(r.left() + b, r.bottom());
    path.cubicTo(r.left() + b * (1 - tileHandle), r.bottom(), r.left(), r.bottom() - b * (1 - tileHandle), r.left(),
                 r.bottom() - b);
    path.lineTo(r.left(), r.top() + t);
    path.cubicTo(r.left(), r.top() + t * (1 - tileHandle), r.left() + t * (1 - tileHandle), r.top(), r.left() + t,
                 r.top());
    path.closeSubpath();
    return path;
}

}  // namespace

NotchTile::NotchTile(const QString& symbol, qreal size, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_size(size) {
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    DecorativeAccessible::mark(*this);
}

void NotchTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    const qreal top = tileTopRadius * m_size;
    const qreal bottom = tileBottomRadius * m_size;
    painter.fillPath(notchOutline(tile, top, bottom), Ink::black());
    if (DesktopPalette::isDark(palette())) {
        const qreal inset = tileBorderWidth / 2;
        painter.strokePath(notchOutline(tile.adjusted(inset, inset, -inset, -inset), top - inset, bottom - inset),
                           QPen(Ink::white(tileDarkBorderOpacity), tileBorderWidth));
    }
    const qreal em = tileSymbolHeight * m_size / tileSymbolPerEm;
    const QRectF symbol(tile.center() - QPointF(em, em) / 2, QSizeF(em, em));
    SymbolFont::draw(painter, symbol, m_symbol, Ink::white(1));
}

}  // namespace kelto
