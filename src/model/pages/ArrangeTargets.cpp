/*
 * Records reported frames by key: widgets, grips and seams in one table per page, pills, slots and
 * grids in flat tables.
 */
#include "model/pages/ArrangeTargets.h"

namespace kelto {

void ArrangeTargets::set(NotchWidget widget, const QString& page, const QRectF& frame) {
    // operator[] creates the page's table on its first report; insert then overwrites the frame of
    // a widget already in it.
    m_widgets[page].insert(widget, frame);
}

void ArrangeTargets::setPage(const QString& page, const QRectF& frame) { m_pages.insert(page, frame); }

void ArrangeTargets::setSlot(NotchSlotPlace place, const QRectF& frame) { m_slots.insert(place, frame); }

void ArrangeTargets::setGrid(const QString& page, const QRectF& frame) { m_grids.insert(page, frame); }

void ArrangeTargets::setGrip(NotchWidget widget, const QString& page, const QRectF& frame) {
    m_grips[page].insert(widget, frame);
}

void ArrangeTargets::setSlotGrip(NotchSlotPlace place, const QRectF& frame) { m_slotGrips.insert(place, frame); }

void ArrangeTargets::setSeam(const SeamId& seam, const QString& page, const QRectF& frame) {
    m_seams[page].insert(seam, frame);
}

}  // namespace kelto
