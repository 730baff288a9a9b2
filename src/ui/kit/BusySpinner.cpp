/*
 * Paints an arc that turns for as long as the widget is visible. Showing starts an endless
 * animation from 0 to 360 degrees, its value changes schedule repaints, and painting reads the
 * angle back from it. Hiding stops it, so a hidden spinner schedules no repaints.
 */
#include "ui/kit/BusySpinner.h"

#include <QPainter>
#include <QVariantAnimation>

namespace kelto {

namespace {

constexpr int spinnerTurnMilliseconds = 900;
// The share of the circle the arc covers, in sixteenths of a degree.
constexpr int spinnerArcSpan = 270 * 16;

}  // namespace

BusySpinner::BusySpinner(QWidget* parent) : QWidget(parent), m_turn(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(spinnerTurnMilliseconds);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    // The pen straddles the path, so the circle is inset by half a line: a side of 16 gives a line
    // of 2 and a circle 14 wide.
    const qreal line = std::max(1.5, side / 8);
    const QRectF circle(QPointF(width() - side, height() - side) / 2 + QPointF(line, line) / 2,
                        QSizeF(side - line, side - line));
    QPen pen(palette().color(QPalette::PlaceholderText), line);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt counts arc angles counter-clockwise in sixteenths of a degree, so the minus sign turns
    // the arc clockwise: 90 degrees becomes -1440.
    const int start = int(-m_turn->currentValue().toReal() * 16);
    painter.drawArc(circle, start, spinnerArcSpan);
}

void BusySpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_turn->start();
}

void BusySpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_turn->stop();
}

}  // namespace kelto
