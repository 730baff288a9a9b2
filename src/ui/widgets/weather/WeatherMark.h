#pragma once

#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace kelto {

// One thing a weather face draws: a text (one line, or wrapped onto a few),
// a symbol, a capsule or a plain filled rectangle, with the frame it takes
// on the tile.
struct WeatherMark {
    enum class Kind { Text, Symbol, Capsule, Fill };

    Kind kind = Kind::Text;
    QRectF frame;
    // The text, or the symbol's name.
    QString content;
    // How a text is set (unused by the other kinds).
    TextStyle style = TextRole::body;
    // The size of a symbol in points.
    qreal points = 0;
    QColor color;
    Qt::Alignment alignment = Qt::AlignCenter;
    // The lines a text may take; beyond one it wraps.
    int lines = 1;

    static WeatherMark text(const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
                            Qt::Alignment alignment = Qt::AlignCenter);
    static WeatherMark wrapped(const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
                               Qt::Alignment alignment, int lines);
    static WeatherMark symbol(const QRectF& frame, const QString& name, qreal points, const QColor& color);
    static WeatherMark capsule(const QRectF& frame, const QColor& color);
    static WeatherMark fill(const QRectF& frame, const QColor& color);

    void paint(QPainter& painter) const;
};

}  // namespace kelto
