#include "ui/widgets/weather/WeatherMark.h"

#include "core/Symbols.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

WeatherMark WeatherMark::text(const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
                              Qt::Alignment alignment) {
    return {Kind::Text, frame, text, style, 0, color, alignment};
}

WeatherMark WeatherMark::symbol(const QRectF& frame, const QString& name, qreal points, const QColor& color) {
    return {Kind::Symbol, frame, name, TextStyle(0), points, color, Qt::AlignCenter};
}

WeatherMark WeatherMark::capsule(const QRectF& frame, const QColor& color) {
    return {Kind::Capsule, frame, QString(), TextStyle(0), 0, color, Qt::AlignCenter};
}

WeatherMark WeatherMark::fill(const QRectF& frame, const QColor& color) {
    return {Kind::Fill, frame, QString(), TextStyle(0), 0, color, Qt::AlignCenter};
}

void WeatherMark::paint(QPainter& painter) const {
    switch (kind) {
    case Kind::Text: style.drawLine(painter, frame, content, color, alignment); break;
    // A name the symbol table does not know draws a plain cloud.
    case Kind::Symbol: SymbolStyle(points).draw(painter, frame, content, SymbolName("cloud.fill"), color); break;
    case Kind::Capsule: {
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
