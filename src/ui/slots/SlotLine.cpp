/*
 * Measures and paints a one-line reading made of an optional symbol or bar and an optional text.
 * Measuring and drawing both take the lead's width from leadWidth, so a line is laid out with the
 * same widths by which fitting chose it. fitting compares ideal widths, and draw then caps the
 * chosen line at the frame's width and centres it. Where both a symbol and a bar are set, the
 * symbol wins throughout.
 */
#include "ui/slots/SlotLine.h"

#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TileShape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal slotLineBarHeight = 4;
constexpr qreal slotLineBoxPadding = Spacing::small;

// A result of 0 means there is no lead: callers then drop the gap, and draw centres the text
// instead of aligning it left.
qreal leadWidth(const SlotLine& line) {
    if (line.symbol)
        return SymbolStyle(line.symbol->points).side();
    if (line.bar)
        return line.bar->width;
    return 0;
}

void drawBar(QPainter& painter, const QRectF& frame, const SlotLine::Bar& bar) {
    const QRectF track(frame.left(), frame.center().y() - slotLineBarHeight / 2, bar.width, slotLineBarHeight);
    const qreal radius = slotLineBarHeight / 2;
    painter.setPen(Qt::NoPen);
    QColor trackColor = bar.ink;
    // Multiplies the ink's own alpha instead of replacing it, so a translucent ink gives an
    // equally fainter track and fill.
    trackColor.setAlphaF(bar.ink.alphaF() * 0.18);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);
    QColor fillColor = bar.ink;
    fillColor.setAlphaF(bar.ink.alphaF() * 0.85);
    painter.setBrush(fillColor);
    // Fractions outside 0 to 1 are clamped, and at least 2 points stay filled so that an empty bar
    // still shows a trace. At width 24, a fraction of 0.5 fills 12 and 0 fills 2.
    const qreal filled = std::max(2.0, std::clamp(bar.fraction, 0.0, 1.0) * bar.width);
    painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(filled, slotLineBarHeight)), radius, radius);
}

}  // namespace

qreal SlotLine::idealWidth(const QPaintDevice& device) const {
    const qreal lead = leadWidth(*this);
    const qreal textWidth = text.isEmpty() ? 0 : style.lineWidth(text, device);
    const qreal gap = lead > 0 && textWidth > 0 ? spacing : 0;
    const qreal padding = box ? 2 * slotLineBoxPadding : 0;
    return lead + gap + textWidth + padding;
}

qreal SlotLine::idealHeight(const QPaintDevice& device) const {
    const qreal lead = symbol ? SymbolStyle(symbol->points).side() : (bar ? slotLineBarHeight : 0);
    return std::max(lead, text.isEmpty() ? 0 : style.lineHeight(device));
}

void SlotLine::draw(QPainter& painter, const QRectF& frame) const {
    const QPaintDevice& device = *painter.device();
    const qreal lead = leadWidth(*this);
    const qreal gap = lead > 0 && !text.isEmpty() ? spacing : 0;
    const qreal width = std::min(idealWidth(device), frame.width());
    QRectF row(frame.center().x() - width / 2, frame.top(), width, frame.height());
    if (box) {
        const qreal height = std::min(frame.height(), style.lineHeight(device) + 2);
        const QRectF outline(row.left(), frame.center().y() - height / 2, row.width(), height);
        painter.setPen(QPen(*box, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(TileShape::rounded(Radius::xSmall).path(outline, 0.5));
        // Takes the padding that idealWidth added back off, after the outline is drawn at full
        // width, so that lead and text sit inside it.
        row.adjust(slotLineBoxPadding, 0, -slotLineBoxPadding, 0);
    }
    if (symbol)
        SymbolStyle(symbol->points).draw(painter, QRectF(row.left(), row.top(), lead, row.height()), symbol->name,
                                         symbol->color);
    else if (bar)
        drawBar(painter, QRectF(row.left(), row.top(), lead, row.height()), *bar);
    if (!text.isEmpty()) {
        // In a capped row the lead keeps its full width and the text alone gives way; the maximum
        // keeps its frame from turning negative.
        const QRectF textFrame(row.left() + lead + gap, row.top(), std::max(0.0, row.width() - lead - gap),
                               row.height());
        style.drawLine(painter, textFrame, text, textColor, lead > 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                      : Qt::AlignCenter);
    }
}

const SlotLine& SlotLine::fitting(const QList<SlotLine>& lines, qreal width, const QPaintDevice& device) {
    for (const SlotLine& line : lines) {
        // Half a point of tolerance: a line of 60.4 still counts as fitting 60, and draw then caps
        // it at 60.
        if (line.idealWidth(device) <= width + 0.5)
            return line;
    }
    // `lines` must hold at least one line, and the reference returned points into it, so the list
    // has to outlive its use.
    return lines.back();
}

}  // namespace kelto
