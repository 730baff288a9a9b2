/*
 * Draws one free block of the page under edit and selects it in PageEditing on a click. The cell
 * keeps no selected state: selected() compares the editor's selection with the cell's own block,
 * and selectionChanged triggers the repaint.
 */
#include "ui/pages/EmptyCell.h"

#include "core/Localization.h"
#include "model/pages/PageEditing.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TileShape.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelto {

EmptyCell::EmptyCell(PageEditing& editing, GridSpot spot, WidgetSize size, QWidget* parent)
    : QWidget(parent), m_editing(editing), m_spot(spot), m_size(size) {
    resize(WidgetFrame::block({0, 0}, size).size().toSize());
    setToolTip(L("Hier ein Widget einsetzen (%@)", label(size)));
    // Spots count from 0 and the spoken text from 1: column 0, row 1 is read as column 1, row 2.
    setAccessibleName(L("Leerer Platz, Spalte %lld, Reihe %lld", spot.col + 1, spot.row + 1));
    connect(&editing, &PageEditing::selectionChanged, this, qOverload<>(&QWidget::update));
}

bool EmptyCell::selected() const {
    // Spot and size both belong to the block compared, so another block starting at the same spot
    // does not count as this one.
    return m_editing.selection() == PageEditing::Selection(PageGrid::Block{m_spot, m_size});
}

void EmptyCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = selected();
    const qreal line = on ? 1.5 : 1;
    const QPainterPath plate = TileShape::rounded(Radius::xLarge).path(rect(), 0);
    painter.fillPath(plate, Ink::white(on ? 0.14 : 0.04));
    QPen pen(Ink::white(on ? 0.9 : 0.28), line);
    if (!on) {
        pen.setDashPattern({4 / line, 3 / line});
        pen.setCapStyle(Qt::FlatCap);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(TileShape::rounded(Radius::xLarge).path(rect(), line / 2));
    SymbolRole::headline.draw(painter, rect(), QStringLiteral("plus"), Ink::white(on ? 0.95 : 0.45));
}

void EmptyCell::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the cell selects nothing, so a press can be called off by moving away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_editing.select(PageGrid::Block{m_spot, m_size});
}

}  // namespace kelto
