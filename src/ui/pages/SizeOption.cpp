/*
 * Builds, measures and paints one entry of the size row: the size's footprint on a plate with a
 * caption below. The constructor fixes the width from the caption first, because the caption's
 * wrapping, and with it both the size hint and the painted label, is measured at that width. Later
 * changes come through setState(), which stores what paintOption() reads back to pick its
 * opacities.
 */
#include "ui/pages/SizeOption.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/pages/SizeBar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

SizeOption::SizeOption(Animator& animator, NotchWidget widget, WidgetSize size, QWidget* parent)
    : PickerButton(animator, kWidth, parent), m_widget(widget), m_size(size) {
    setFixedWidth(int(std::ceil(widthFor(label(size), kWidth, *this))));
    setLabel([this](QPainter& painter, const QRectF& frame) { paintOption(painter, frame); });
    setAccessibleName(L("Größe %@", label(size)));
    // Gives the option a help text before its owner reports the real state; until then it reads as
    // a size without room.
    setState(false, false);
}

void SizeOption::setState(bool current, bool allowed) {
    m_allowed = allowed;
    setChosen(current);
    const QString sizeName = label(m_size);
    QString helpText;
    if (current)
        helpText = L("%@ — so ist es jetzt", sizeName);
    else if (allowed)
        helpText = L("%1$@ als %2$@", label(m_widget), sizeName);
    else
        helpText = L("%@: kein Platz in der Reihe", sizeName);
    describe(helpText, L("Größe %@", sizeName));
    update();
}

// The height is measured at the widget's own width, so a caption that wraps gets a taller frame,
// and sizeHint() grows with it.
QRectF SizeOption::labelFrame(const QRectF& frame) const {
    const qreal top = frame.top() + kPlateSize.height() + kSpacing;
    return QRectF(frame.left(), top, frame.width(), labelHeight(label(m_size), width(), *this));
}

QSize SizeOption::sizeHint() const {
    // A frame of no height is enough here, as labelFrame() reads only its left, top and width.
    const QRectF label = labelFrame(QRectF(0, 0, width(), 0));
    return QSize(width(), int(std::ceil(label.bottom())));
}

void SizeOption::paintOption(QPainter& painter, const QRectF& frame) const {
    const bool current = isChosen();
    QRectF plate(QPointF(), kPlateSize);
    // Centred across and flush with the top: in a frame 58 wide the 48 wide plate runs from 5 to
    // 53.
    plate.moveCenter(QPointF(frame.center().x(), frame.top() + kPlateSize.height() / 2));
    paintPlate(painter, plate, kPlateRadius, current ? 0.22 : 0.09, current);
    QRectF footprint(QPointF(), SizeBar::glyph(m_size));
    footprint.moveCenter(plate.center());
    painter.setPen(Qt::NoPen);
    // Being current outweighs having no room, so the current size is never dimmed.
    painter.setBrush(Ink::white(m_allowed || current ? 0.85 : 0.25));
    painter.drawPath(TileShape::rounded(kFootprintRadius).path(footprint));
    const qreal labelOpacity = current ? 0.95 : m_allowed ? 0.7 : 0.3;
    paintLabel(painter, labelFrame(frame), label(m_size), Ink::white(labelOpacity));
}

}  // namespace kelto
