#pragma once

#include "core/Symbols.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace kelto {

// How a symbol is drawn beside text of a size in points: the icon font's
// em square is a little larger than the point size, so that its drawing,
// which keeps a margin inside the square, stands as tall as the text's
// capitals and ascenders. The icon font has a single weight, so a weight
// asked for with the symbol has nothing to choose from.
class SymbolStyle {
public:
    explicit constexpr SymbolStyle(qreal points) : m_points(points) {}

    constexpr qreal points() const { return m_points; }
    // The side of the square the symbol is drawn in.
    qreal side() const;

    // The name to draw: `name` when the symbol table knows it, else
    // `fallback`.
    static QString resolved(const QString& name, SymbolName fallback);
    // `name` when the symbol table knows it; nothing otherwise, so an
    // optional symbol with an unknown name is left out.
    static std::optional<QString> known(const std::optional<QString>& name);

    // Draws the symbol `name` (or `fallback` when the table does not know
    // it) centred in `frame`.
    void draw(QPainter& painter, const QRectF& frame, const QString& name, SymbolName fallback,
              const QColor& color) const;
    // Draws the symbol `name` centred in `frame`; nothing when the table
    // does not know it.
    void draw(QPainter& painter, const QRectF& frame, const QString& name, const QColor& color) const;

private:
    qreal m_points;
};

}  // namespace kelto
