/*
 * Paints the mascot preview in layers: the rounded background, the figure in the largest centred
 * square within the inset, and a faint border on top. setBackground only stores the choice and
 * asks for a repaint.
 */
#include "ui/settings/appearance/RezirPreview.h"

#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/DecorativeAccessible.h"

#include <QPainter>
#include <QPainterPath>

#include <tuple>

namespace kelto {

namespace {

// The preview's own rounding, off the scale.
constexpr qreal rezirPreviewRadius = 22;
constexpr qreal rezirPreviewInset = Spacing::xLarge;
constexpr qreal rezirPreviewBorderOpacity = 0.12;

// The mascot asleep, drawn in a square of side 18 (the program's icon's
// grid): its body with closed eyes, and two small z above it.
void paintSleepingRezir(QPainter& painter, const QRectF& square) {
    painter.save();
    painter.translate(square.topLeft());
    // After this, coordinates and pen widths are in units of the 18 grid, so the lines thicken
    // with the figure.
    painter.scale(square.width() / 18, square.height() / 18);
    QPainterPath body;
    body.moveTo(2.5, 5);
    body.lineTo(15.5, 5);
    body.lineTo(15.5, 12);
    // The angles are in degrees from three o'clock, and a negative sweep runs clockwise: this arc
    // rounds the lower right corner from (15.5, 12) to (11, 16.5).
    body.arcTo(QRectF(6.5, 7.5, 9, 9), 0, -90);
    body.lineTo(7, 16.5);
    body.arcTo(QRectF(2.5, 7.5, 9, 9), 270, -90);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::black(0.88));
    painter.drawPath(body);
    QPen lid(Ink::white(0.95), 0.7, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(lid);
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree. Starting at 180 and sweeping 180 draws the lower
    // half, a closed lid.
    painter.drawArc(QRectF(5.8, 8.6, 2.4, 1.6), 180 * 16, 180 * 16);
    painter.drawArc(QRectF(9.8, 8.6, 2.4, 1.6), 180 * 16, 180 * 16);
    QPen z(Ink::black(0.7), 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(z);
    for (const auto& [x, y, side] : {std::tuple{12.8, 1.0, 1.6}, std::tuple{15.0, 2.6, 1.1}}) {
        // The four points trace the letter in one stroke: top edge, diagonal, bottom edge.
        const QPointF points[] = {{x, y}, {x + side, y}, {x, y + side}, {x + side, y + side}};
        painter.drawPolyline(points, 4);
    }
    painter.restore();
}

}  // namespace

RezirPreview::RezirPreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize);
    DecorativeAccessible::mark(*this);
}

void RezirPreview::setBackground(RezirBackground background) {
    m_background = background;
    update();
}

void RezirPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), rezirPreviewRadius, rezirPreviewRadius);
    painter.fillPath(outline, color(m_background));
    const QRectF inner = QRectF(rect()).adjusted(rezirPreviewInset, rezirPreviewInset, -rezirPreviewInset, -rezirPreviewInset);
    // The box is wider than high, so the height decides the side.
    const qreal side = std::min(inner.width(), inner.height());
    paintSleepingRezir(painter, QRectF(inner.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(float(rezirPreviewBorderOpacity));
    painter.setPen(QPen(border, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inward keeps the 1 wide border inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), rezirPreviewRadius - 0.5, rezirPreviewRadius - 0.5);
}

}  // namespace kelto
