/*
 * Draws the title first and, for a ticked reminder, a line over it measured from the same fitted
 * text and font.
 */
#include "ui/widgets/reminders/ReminderTitle.h"

#include "ui/kit/Ink.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kelto::ReminderTitle {

namespace {

constexpr qreal titleStrikeLine = 1;

}  // namespace

void paint(QPainter& painter, const QRectF& frame, const TextStyle& style, const QString& title, bool done,
           const QColor& open) {
    const QColor color = done ? Ink::white(kDoneOpacity) : open;
    style.drawLine(painter, frame, title, color, Qt::AlignLeft | Qt::AlignVCenter);
    if (!done || title.isEmpty())
        return;
    const QPaintDevice& device = *painter.device();
    // Measured on the cut title, so the line ends with the visible text.
    const qreal width = std::min(style.lineWidth(style.fittedText(title, frame.width(), device), device), frame.width());
    const QFontMetricsF metrics(style.font(device), &device);
    // The baseline of the centred text, raised by half an x-height: centre 10, ascent 12, descent
    // 4 and x-height 6 give 10 + 4 - 3 = 11.
    const qreal y = frame.center().y() + (metrics.ascent() - metrics.descent()) / 2 - metrics.xHeight() / 2;
    painter.save();
    painter.setPen(QPen(color, titleStrikeLine));
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.left() + width, y));
    painter.restore();
}

}  // namespace kelto::ReminderTitle
