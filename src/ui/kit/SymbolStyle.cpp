/*
 * Sizes a symbol from its point size and hands it to SymbolFont once the symbol table knows the
 * name. The overload with a fallback settles the name first, then takes the same path as the plain
 * one.
 */
#include "ui/kit/SymbolStyle.h"

#include "ui/kit/SymbolFont.h"

#include <QPainter>

namespace kelto {

namespace {
// The icons fill about five sixths of their em square.
constexpr qreal kSquarePerPoint = 1.2;
}  // namespace

// For example, 17 points give 20.4, which SymbolFont rounds down to a 20-pixel font.
qreal SymbolStyle::side() const { return m_points * kSquarePerPoint; }

QString SymbolStyle::resolved(const QString& name, SymbolName fallback) {
    return Symbols::isKnown(name) ? name : fallback.toString();
}

std::optional<QString> SymbolStyle::known(const std::optional<QString>& name) {
    return name && Symbols::isKnown(*name) ? name : std::nullopt;
}

void SymbolStyle::draw(QPainter& painter, const QRectF& frame, const QString& name, SymbolName fallback,
                       const QColor& color) const {
    draw(painter, frame, resolved(name, fallback), color);
}

void SymbolStyle::draw(QPainter& painter, const QRectF& frame, const QString& name, const QColor& color) const {
    // Returning here keeps an unknown name from reaching SymbolFont, which would log it.
    if (!Symbols::isKnown(name))
        return;
    const qreal square = side();
    const QRectF box(frame.center().x() - square / 2, frame.center().y() - square / 2, square, square);
    SymbolFont::draw(painter, box, name, color);
}

}  // namespace kelto
