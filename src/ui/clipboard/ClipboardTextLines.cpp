/*
 * Breaks a text into lines and either measures or paints them. height() and draw() go through the
 * same layout, so a height asked for with the same text, style, width, line limit and device
 * matches what is drawn. Nothing is kept between calls: each one lays the text out again.
 */
#include "ui/clipboard/ClipboardTextLines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace kelto::ClipboardTextLines {

namespace {

// More than any number of lines of a card can show at the smallest size.
constexpr qsizetype linesLaidOutUnits = 8192;

struct linesLines {
    QStringList texts;
    qreal lineHeight = 0;
};

linesLines linesLayOut(const QString& text, const TextStyle& style, qreal width, int maxLines, const QPaintDevice& device) {
    const QFont font = style.font(device);
    QString shown = text.left(linesLaidOutUnits);
    // QTextLayout breaks a line at the line separator but not at "\n". One unit is replaced by one
    // unit, so the positions the layout reports stay valid in `shown`.
    for (QChar& c : shown) {
        if (c == u'\n' || c == u'\r' || c == QChar(0x2029) || c == QChar(0x85))
            c = QChar::LineSeparator;
    }
    QTextLayout layout(shown, font, const_cast<QPaintDevice*>(&device));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    linesLines lines;
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(&device));
    lines.lineHeight = metrics.height();
    layout.beginLayout();
    while (lines.texts.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        QString shownLine = shown.mid(line.textStart(), line.textLength());
        // Trailing blanks and the separator would shift centred or right-aligned lines and stand
        // before the "…". An empty line stays in the list and counts towards maxLines.
        while (!shownLine.isEmpty() && (shownLine.back() == QChar::LineSeparator || shownLine.back().isSpace()))
            shownLine.chop(1);
        lines.texts.append(shownLine);
    }
    // One line more than wanted is asked for, just to learn whether text is left over; this must
    // come before endLayout().
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    // elidedText() leaves a line that fits unchanged, so the "…" is added first; a line that is
    // then too wide gets cut to the width. With maxLines 0 there is no last line to mark.
    if (more && !lines.texts.isEmpty())
        lines.texts.back() = metrics.elidedText(lines.texts.back() + QChar(0x2026), Qt::ElideRight, width);
    return lines;
}

}  // namespace

qreal height(const QString& text, const TextStyle& style, qreal width, int maxLines, const QPaintDevice& device) {
    const linesLines lines = linesLayOut(text, style, width, maxLines, device);
    return lines.texts.size() * lines.lineHeight;
}

void draw(QPainter& painter, const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
          int maxLines, Qt::Alignment alignment) {
    QPaintDevice& device = *painter.device();
    const linesLines lines = linesLayOut(text, style, frame.width(), maxLines, device);
    const qreal total = lines.texts.size() * lines.lineHeight;
    qreal y = frame.top();
    if (alignment & Qt::AlignVCenter)
        y = frame.center().y() - total / 2;
    painter.save();
    painter.setFont(style.font(device));
    painter.setPen(color);
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines.texts) {
        // Stops before a line that would cross the bottom by more than half a unit, but a line at
        // the very top is drawn even if it is too tall. In a frame 40 high with lines of 15, those
        // at 0 and 15 are drawn; the third would end at 45.
        if (y + lines.lineHeight > frame.bottom() + 0.5 && y > frame.top())
            break;
        painter.drawText(QRectF(frame.left(), y, frame.width(), lines.lineHeight), horizontal | Qt::AlignVCenter,
                         line);
        y += lines.lineHeight;
    }
    painter.restore();
}

}  // namespace kelto::ClipboardTextLines
