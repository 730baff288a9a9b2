/*
 * Collects symbols, texts and dots through chained calls and paints them from left to right in the
 * order they were added. draw takes the full width from idealSize, derives one scale for the whole
 * row, and measures each item again at that scale to place it. Symbols and texts follow the scale,
 * while dots and gaps keep their size. hint gives layouts the same measure in whole pixels, or
 * that of the empty sign.
 */
#include "ui/slots/SlotRow.h"

#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

// Shared by drawEmpty and emptySize, so the hint for an empty row matches the sign that is
// painted.
constexpr SymbolStyle slotRowEmptySymbol = SymbolRole::label;

}  // namespace

QColor slotInk(const QColor& color, qreal opacity) {
    QColor ink = color;
    // The factor builds on the alpha already there: 0.5 at an opacity of 0.3 becomes 0.15.
    ink.setAlphaF(float(color.alphaF() * opacity));
    return ink;
}

QString SlotRow::words() const {
    QStringList texts;
    for (const Item& item : m_items) {
        if (item.kind == Kind::Text)
            texts << item.content;
    }
    return texts.join(u' ');
}

SlotRow& SlotRow::symbol(const QString& name, qreal points, const QColor& color) {
    // The symbol's size travels as the point size of a TextStyle, as a dot's diameter does below,
    // so that all kinds share one Item layout.
    m_items.append({Kind::Symbol, name, TextStyle(points), color});
    return *this;
}

SlotRow& SlotRow::text(const QString& text, const TextStyle& style, const QColor& color) {
    m_items.append({Kind::Text, text, style, color});
    return *this;
}

SlotRow& SlotRow::dot(qreal diameter, const QColor& color) {
    m_items.append({Kind::Dot, QString(), TextStyle(diameter), color});
    return *this;
}

qreal SlotRow::itemWidth(const Item& item, const QPaintDevice& device, qreal scale) const {
    switch (item.kind) {
    case Kind::Symbol:
        return SymbolStyle(item.style.points() * scale).side();
    case Kind::Dot:
        return item.style.points();
    case Kind::Text:
        // Scales the full-size measure instead of measuring the smaller font. draw uses this same
        // figure for the box and for the step to the next item.
        return item.style.lineWidth(item.content, device) * scale;
    }
    return 0;
}

QSizeF SlotRow::idealSize(const QPaintDevice& device) const {
    qreal width = 0;
    qreal height = 0;
    for (const Item& item : m_items) {
        width += itemWidth(item, device, 1);
        height = std::max(height, item.kind == Kind::Text ? item.style.lineHeight(device)
                                                          : itemWidth(item, device, 1));
    }
    // Three items have two gaps; the check keeps an empty row from getting a negative width.
    if (!m_items.isEmpty())
        width += spacing * qreal(m_items.size() - 1);
    return {width, height};
}

void SlotRow::draw(QPainter& painter, const QRectF& frame) const {
    const QPaintDevice& device = *painter.device();
    const qreal ideal = idealSize(device).width();
    // One scale for the row: an ideal width of 100 in a frame of 80 gives 0.8, and in a frame of
    // 50 it stops at 0.6. A row without width takes 1, which avoids dividing by zero.
    const qreal scale = ideal <= 0 ? 1.0 : std::clamp(frame.width() / ideal, minimumScale, 1.0);
    // Summed anew because gaps and dots do not shrink, so the row is not simply its ideal width
    // times the scale.
    qreal width = spacing * qreal(m_items.size() - 1);
    for (const Item& item : m_items)
        width += itemWidth(item, device, scale);
    // A row still wider than the frame starts at the left edge, so the excess falls to its right
    // end, where the last text can be cut.
    qreal x = frame.left() + std::max<qreal>(0, (frame.width() - width) / 2);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        const bool last = i == m_items.size() - 1;
        // The last item may use what is left up to the frame's edge. The box below still holds it
        // to its own width, which matters for a symbol; a last text gets the whole span.
        const qreal itemSpan = last ? std::max<qreal>(0, frame.right() - x) : itemWidth(item, device, scale);
        const QRectF box(x, frame.top(), std::min(itemSpan, itemWidth(item, device, scale)), frame.height());
        switch (item.kind) {
        case Kind::Symbol:
            SymbolStyle(item.style.points() * scale).draw(painter, box, item.content, item.color);
            break;
        case Kind::Dot: {
            const qreal d = item.style.points();
            painter.setPen(Qt::NoPen);
            painter.setBrush(item.color);
            painter.drawEllipse(QRectF(box.left(), box.center().y() - d / 2, d, d));
            break;
        }
        case Kind::Text: {
            // The point size already carries the row's scale, so a minimum scale of 1 keeps text
            // with monospaced digits from shrinking a second time.
            const TextStyle scaled = TextStyle(item.style.points() * scale, item.style.weight())
                                         .withMonospacedDigits()
                                         .withMinimumScale(1.0);
            const TextStyle style =
                item.style.monospacedDigits() ? scaled : TextStyle(scaled.points(), scaled.weight());
            style.drawLine(painter, last ? QRectF(x, frame.top(), itemSpan, frame.height()) : box, item.content,
                           item.color, Qt::AlignLeft | Qt::AlignVCenter);
            break;
        }
        }
        x += itemWidth(item, device, scale) + spacing;
    }
}

void SlotRow::drawOrEmpty(QPainter& painter, const QRectF& frame, const QString& emptySymbol,
                          const QColor& ink) const {
    if (isEmpty())
        drawEmpty(painter, frame, emptySymbol, ink);
    else
        draw(painter, frame);
}

QSize SlotRow::hint(const QPaintDevice& device) const {
    const QSizeF size = isEmpty() ? emptySize() : idealSize(device);
    // Rounds up so that the widget is not narrower than its content: 40.2 by 12 becomes 41 by 12.
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void SlotRow::drawEmpty(QPainter& painter, const QRectF& frame, const QString& name, const QColor& ink) {
    slotRowEmptySymbol.draw(painter, frame, name, slotInk(ink, 0.3));
}

QSizeF SlotRow::emptySize() {
    const qreal side = slotRowEmptySymbol.side();
    return {side, side};
}

}  // namespace kelto
