/*
 * Builds the marks of a weather face and paints them. The static builders fill in just the fields
 * their kind needs and leave the rest at their defaults; paint then picks the drawing by kind. A
 * mark carries its own frame and colour, so a face can be laid out without a painter.
 */
#include "ui/widgets/weather/WeatherMark.h"

#include "core/Symbols.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

WeatherMark WeatherMark::text(const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
                              Qt::Alignment alignment) {
    // Positional, so the values must follow the order of the fields in the struct; lines is left
    // out and stays 1.
    return {Kind::Text, frame, text, style, 0, color, alignment};
}

WeatherMark WeatherMark::wrapped(const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
                                 Qt::Alignment alignment, int lines) {
    WeatherMark mark = WeatherMark::text(frame, text, style, color, alignment);
    mark.lines = lines;
    return mark;
}

WeatherMark WeatherMark::symbol(const QRectF& frame, const QString& name, qreal points, const QColor& color) {
    WeatherMark mark;
    mark.kind = Kind::Symbol;
    mark.frame = frame;
    mark.content = name;
    mark.points = points;
    mark.color = color;
    return mark;
}

WeatherMark WeatherMark::capsule(const QRectF& frame, const QColor& color) {
    WeatherMark mark;
    mark.kind = Kind::Capsule;
    mark.frame = frame;
    mark.color = color;
    return mark;
}

WeatherMark WeatherMark::fill(const QRectF& frame, const QColor& color) {
    WeatherMark mark;
    mark.kind = Kind::Fill;
    mark.frame = frame;
    mark.color = color;
    return mark;
}

void WeatherMark::paint(QPainter& painter) const {
    switch (kind) {
    case Kind::Text:
        // A count of one or less is drawn as a single line.
        if (lines > 1)
            style.drawWrapped(painter, frame, content, color, alignment, lines);
        else
            style.drawLine(painter, frame, content, color, alignment);
        break;
    // A name the symbol table does not know draws a plain cloud.
    case Kind::Symbol: SymbolStyle(points).draw(painter, frame, content, SymbolName("cloud.fill"), color); break;
    case Kind::Capsule: {
        // Half the shorter side rounds the ends fully: a bar 40 by 4 gets a radius of 2.
        const qreal radius = std::min(frame.width(), frame.height()) / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(frame, radius, radius);
        break;
    }
    case Kind::Fill: painter.fillRect(frame, color); break;
    }
}

}  // namespace kelto
