#pragma once

#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"

#include <QMap>
#include <QRectF>
#include <QString>

#include <compare>
#include <optional>

namespace kelto {

// The on-screen frames of everything the page editor can pick up or drop
// on, as the arranging views report them, for the arrange gesture to
// hit-test. A later report under the same key replaces the earlier one;
// nothing is ever removed, so a view that went away leaves its last frame.
// Tables iterate in key order. Frames are in the panel window's content,
// from its top-left corner, y down. Main thread.
class ArrangeTargets {
public:
    // A seam handle, by the widgets left and right of it, in that order.
    struct SeamId {
        NotchWidget left = NotchWidget::Timer;
        NotchWidget right = NotchWidget::Timer;

        bool operator==(const SeamId&) const = default;
        auto operator<=>(const SeamId&) const = default;
    };

    using WidgetFrames = QMap<NotchWidget, QRectF>;
    using SeamFrames = QMap<SeamId, QRectF>;

    // A widget view's frame on a page.
    void set(NotchWidget widget, const QString& page, const QRectF& frame);
    // A page pill's frame.
    void setPage(const QString& page, const QRectF& frame);
    // A side slot's frame.
    void setSlot(NotchSlotPlace place, const QRectF& frame);
    // The frame of a page's grid.
    void setGrid(const QString& page, const QRectF& frame);
    // A widget's resize grip on a page.
    void setGrip(NotchWidget widget, const QString& page, const QRectF& frame);
    // The size grip of an outer side slot.
    void setSlotGrip(NotchSlotPlace place, const QRectF& frame);
    // A seam handle on a page.
    void setSeam(const SeamId& seam, const QString& page, const QRectF& frame);
    // The tab pill's settings button; none while it is hidden.
    void setGear(const std::optional<QRectF>& frame) { m_gear = frame; }

    const QMap<QString, WidgetFrames>& widgets() const { return m_widgets; }
    const QMap<QString, QRectF>& pages() const { return m_pages; }
    const QMap<NotchSlotPlace, QRectF>& slots() const { return m_slots; }
    const QMap<QString, QRectF>& grids() const { return m_grids; }
    const QMap<QString, WidgetFrames>& grips() const { return m_grips; }
    const QMap<NotchSlotPlace, QRectF>& slotGrips() const { return m_slotGrips; }
    const QMap<QString, SeamFrames>& seams() const { return m_seams; }
    const std::optional<QRectF>& gear() const { return m_gear; }

private:
    QMap<QString, WidgetFrames> m_widgets;
    QMap<QString, QRectF> m_pages;
    QMap<NotchSlotPlace, QRectF> m_slots;
    QMap<QString, QRectF> m_grids;
    QMap<QString, WidgetFrames> m_grips;
    QMap<NotchSlotPlace, QRectF> m_slotGrips;
    QMap<QString, SeamFrames> m_seams;
    std::optional<QRectF> m_gear;
};

}  // namespace kelto
