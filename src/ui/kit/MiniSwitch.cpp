/*
 * Draws a switch from one number, the knob's place from 0 (off) to 1 (on), which sets both the
 * track's tint and the knob's offset. A toggle of the button sends that number to its new end, and
 * each change of it asks for a repaint. The drawing itself is handed to the base button as its
 * label.
 */
#include "ui/kit/MiniSwitch.h"

#include "ui/kit/Ink.h"

#include <QPainter>

namespace kelto {

namespace {

// The tint of a switch that is on: the desktop's accent blue.

QColor mixed(const QColor& from, const QColor& to, qreal share) {
    const auto channel = [share](float a, float b) { return a + float(share) * (b - a); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

}  // namespace

MiniSwitch::MiniSwitch(Animator& animator, QWidget* parent) : PressableButton(animator, parent), m_knob(animator) {
    setCheckable(true);
    setLabelSize(kSize);
    setShape(TileShape::capsule());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintSwitch(painter, frame); });
    connect(&m_knob, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        // While hidden the knob jumps, so a switch set before it is shown does not slide when it
        // appears.
        if (isVisible())
            m_knob.animateTo(on ? 1 : 0, Motion::easeOut(kSlideMs / 1000.0));
        else
            m_knob.setValue(on ? 1 : 0);
    });
}

void MiniSwitch::paintSwitch(QPainter& painter, const QRectF& frame) const {
    const qreal on = m_knob.value();
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixed(Ink::white(0.22), Ink::blue(), on));
    painter.drawPath(TileShape::capsule().path(frame));
    const qreal side = frame.height() - 2 * kKnobInset;
    // At 26 by 15 the knob is 12 wide and travels 11, so its left edge goes from 1.5 to 12.5.
    const qreal travel = frame.width() - 2 * kKnobInset - side;
    const QRectF knobFrame(frame.left() + kKnobInset + travel * on, frame.top() + kKnobInset, side, side);
    painter.setBrush(Ink::white(1));
    painter.drawEllipse(knobFrame);
}

}  // namespace kelto
