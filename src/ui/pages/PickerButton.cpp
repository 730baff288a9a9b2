/*
 * Sets up a fixed-width button whose checked state means chosen, and measures and paints the label
 * and plate for its users. labelHeight() and paintLabel() wrap with the same style and line limit,
 * so the height measured fits the text drawn at the same width.
 */
#include "ui/pages/PickerButton.h"

#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

PickerButton::PickerButton(Animator& animator, qreal width, QWidget* parent) : PressableButton(animator, parent) {
    // Without this Qt ignores setChecked(), and the chosen mark would never hold.
    setCheckable(true);
    setFixedWidth(int(std::lround(width)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PickerButton::setChosen(bool chosen) {
    if (chosen == isChecked())
        return;
    setChecked(chosen);
    update();
}

void PickerButton::describe(const QString& help, const QString& name, const QString& hint) {
    setToolTip(plainToolTip(help));
    setAccessibleName(name);
    setAccessibleDescription(hint);
}

qreal PickerButton::widthFor(const QString& label, qreal least, const QPaintDevice& device) {
    // With `least` at 40, a label 63.2 wide gives 64 and one 150 wide gives 112. The inner max
    // keeps the upper bound from falling below `least`, which std::clamp does not allow.
    return std::clamp(std::ceil(kLabelStyle.lineWidth(label, device)), least, std::max(least, kWidestLabel));
}

qreal PickerButton::labelHeight(const QString& label, qreal width, const QPaintDevice& device) {
    return kLabelStyle.wrappedSize(label, width, device, kLabelLines).height();
}

void PickerButton::paintLabel(QPainter& painter, const QRectF& frame, const QString& label, const QColor& color) {
    kLabelStyle.drawWrapped(painter, frame, label, color, Qt::AlignHCenter | Qt::AlignTop, kLabelLines);
}

void PickerButton::paintPlate(QPainter& painter, const QRectF& frame, qreal radius, qreal fillOpacity, bool ringed) {
    const TileShape shape = TileShape::rounded(radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(fillOpacity));
    painter.drawPath(shape.path(frame));
    if (!ringed)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink::white(kRingOpacity), kRingWidth));
    // Inset by half the pen, 0.75, so the stroke stays within the plate.
    painter.drawPath(shape.path(frame, kRingWidth / 2));
}

}  // namespace kelto
