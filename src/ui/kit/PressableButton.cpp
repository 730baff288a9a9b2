/*
 * Paints a caller's label in a frame that labelFrame() works out, and takes clicks only inside the
 * shape laid over that same frame. Painting, hit testing and the hover plate thus share one
 * geometry, which setLabelSize() changes for all of them.
 */
#include "ui/kit/PressableButton.h"

#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/PlainToolTip.h"

#include <QPainter>

#include <cmath>

namespace kelto {

PressableButton::PressableButton(Animator& animator, QWidget* parent)
    : QAbstractButton(parent), m_animator(animator), m_press(*this, animator) {
    FullKeyboardAccess::follow(*this);
}

void PressableButton::setLabel(LabelPainter label) {
    m_label = std::move(label);
    update();
}

void PressableButton::setLabelSize(std::optional<QSizeF> size) {
    m_labelSize = size;
    updateGeometry();
    update();
}

void PressableButton::setShape(TileShape shape) { m_shape = shape; }

void PressableButton::setHelp(const QString& help) {
    setToolTip(plainToolTip(help));
    setAccessibleName(help);
}

HoverPlate& PressableButton::addHoverPlate(const QColor& ink, bool capsule) {
    // Made once: later calls return the first plate, and their ink and capsule have no effect.
    if (!m_plate)
        m_plate = new HoverPlate(*this, m_animator, ink, QMarginsF(), capsule);
    return *m_plate;
}

QRectF PressableButton::labelFrame() const {
    const QRectF area(rect());
    if (!m_labelSize)
        return area;
    QRectF frame(QPointF(), *m_labelSize);
    // A label of 40 × 20 in a button of 100 × 40 sits at (30, 10).
    frame.moveCenter(area.center());
    return frame;
}

QSize PressableButton::sizeHint() const {
    if (m_labelSize)
        return QSize(int(std::ceil(m_labelSize->width())), int(std::ceil(m_labelSize->height())));
    return QAbstractButton::sizeHint();
}

void PressableButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = labelFrame();
    if (m_plate)
        m_plate->paint(painter, frame);
    if (!m_label)
        return;
    // The press scale is applied after the plate is painted, so the plate keeps its size while the
    // label shrinks.
    m_press.apply(painter, frame.center());
    m_label(painter, frame);
}

bool PressableButton::hitButton(const QPoint& position) const {
    // Tests the middle of the pixel, so position (0, 0) is checked as (0.5, 0.5) and not on the
    // outline's edge.
    return m_shape.path(labelFrame()).contains(QPointF(position) + QPointF(0.5, 0.5));
}

}  // namespace kelto
