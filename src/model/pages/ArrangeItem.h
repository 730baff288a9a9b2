#pragma once

#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"

#include <QString>

namespace kelto {

// What the page editor's drag holds: a widget of the page, a page pill, a
// side slot, or one of the handles that reshape the page (a widget's resize
// grip, the seam between two neighbours, an outer side slot's size grip).
// Made only by its named constructors; two items are equal when their kind
// and the payload of that kind are.
class ArrangeItem {
public:
    enum class Kind { Widget, Page, Slot, Resize, Seam, SlotSize };

    static ArrangeItem widget(NotchWidget widget) { return ArrangeItem(Kind::Widget, widget); }
    static ArrangeItem page(const QString& id);
    static ArrangeItem slot(NotchSlotPlace place) { return ArrangeItem(Kind::Slot, place); }
    static ArrangeItem resize(NotchWidget widget) { return ArrangeItem(Kind::Resize, widget); }
    static ArrangeItem seam(NotchWidget left, NotchWidget right);
    static ArrangeItem slotSize(NotchSlotPlace place) { return ArrangeItem(Kind::SlotSize, place); }

    Kind kind() const { return m_kind; }
    // The widget of Widget and Resize, the left widget of Seam.
    NotchWidget widget() const { return m_widget; }
    // The right widget of Seam.
    NotchWidget right() const { return m_right; }
    // The page id of Page.
    QString pageId() const { return m_pageId; }
    // The place of Slot and SlotSize.
    NotchSlotPlace place() const { return m_place; }

    bool operator==(const ArrangeItem& other) const;

private:
    ArrangeItem(Kind kind, NotchWidget widget) : m_kind(kind), m_widget(widget) {}
    ArrangeItem(Kind kind, NotchSlotPlace place) : m_kind(kind), m_place(place) {}

    Kind m_kind = Kind::Widget;
    NotchWidget m_widget = NotchWidget::Timer;
    NotchWidget m_right = NotchWidget::Timer;
    QString m_pageId;
    NotchSlotPlace m_place = NotchSlotPlace::ClosedLeft;
};

}  // namespace kelto
