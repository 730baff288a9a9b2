/*
 * Places, names and paints the bar on a seam, and lets accessibility actions move it. setSeam()
 * refreshes position and texts together, in grid coordinates; the owner adds its own offset
 * afterwards. step() leaves m_seam alone and asks the editing session for the move, so the handle
 * shows a new boundary only once setSeam() is called with it.
 */
#include "ui/pages/SeamHandle.h"

#include "core/Localization.h"
#include "model/pages/PageEditing.h"
#include "model/pages/PageGrid.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/TileShape.h"

#include <QAccessibleActionInterface>
#include <QPainter>

#include <algorithm>

namespace kelto {

SeamHandle::SeamHandle(PageEditing& editing, const GridSeam& seam, QWidget* parent)
    : QWidget(parent), m_editing(editing), m_seam(seam) {
    NamedActions::set(*this, {{QAccessibleActionInterface::increaseAction(), [this] { step(1); }},
                              {QAccessibleActionInterface::decreaseAction(), [this] { step(-1); }}});
    setSeam(seam);
}

void SeamHandle::setSeam(const GridSeam& seam) {
    m_seam = seam;
    setGeometry(gridFrame());
    describe();
    update();
}

void SeamHandle::describe() {
    const QString left = label(m_seam.left);
    const QString right = label(m_seam.right);
    setToolTip(L("Ziehen verteilt die Breite zwischen %@ und %@", left, right));
    setAccessibleName(L("Grenze zwischen %@ und %@", left, right));
}

void SeamHandle::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    update();
}

QRect SeamHandle::gridFrame() const {
    const qreal height = m_seam.rows == 1 ? WidgetFrame::oneRowHeight : WidgetFrame::twoRowHeight;
    // The handle ends where the right widget's column begins: at boundary 2 it covers the last 14
    // points before two column pitches.
    return QRectF(m_seam.boundary * PageGrid::columnPitch - handleWidth, m_seam.row * PageGrid::rowPitch, handleWidth,
                  height)
        .toRect();
}

// Two rows give a 44-point bar; one row 42 % of its 59 points.
qreal SeamHandle::barHeight() const { return std::min(44.0, 0.42 * height()); }

QRectF SeamHandle::hitFrame() const {
    // Adds 6 points above and below the bar. On one row, 59 high, the bar is about 24.8 and this
    // area about 36.8.
    const qreal high = barHeight() + 12;
    return {0, (height() - high) / 2, handleWidth, high};
}

void SeamHandle::step(int direction) {
    const QList<int> stops =
        PageGrid::stops(m_editing.offers(), m_seam, m_editing.layout(), m_editing.effectiveSizes());
    // The search relies on stops in ascending order: to the right the first one past the boundary
    // wins, to the left the last one before it. With stops 1, 2, 4, 5 and the boundary at 2, +1
    // gives 4 and -1 gives 1. At the end of the list it stays empty and nothing moves.
    std::optional<int> next;
    for (const int stop : stops) {
        if (direction > 0 && stop > m_seam.boundary && !next)
            next = stop;
        if (direction < 0 && stop < m_seam.boundary)
            next = stop;
    }
    if (next)
        m_editing.moveSeam(m_seam.left, m_seam.right, *next);
}

void SeamHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal barWidth = m_active ? 6 : 5;
    const qreal bar = barHeight();
    const QRectF capsule((handleWidth - barWidth) / 2, (height() - bar) / 2, barWidth, bar);
    const QPainterPath path = TileShape::capsule().path(capsule);
    // A soft dark edge keeps the bar visible over light widgets.
    for (int ring = 3; ring >= 1; --ring) {
        // The strokes, 3, 2 and 1 wide, overlap, so the edge is darkest at the outline and fades
        // outwards.
        painter.setPen(QPen(Ink::black(0.5 / 3), ring));
        painter.drawPath(path);
    }
    painter.fillPath(path, Ink::white(m_active ? 1.0 : 0.8));
}

}  // namespace kelto
