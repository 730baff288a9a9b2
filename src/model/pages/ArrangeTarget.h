#pragma once

#include "model/pages/NotchSlotPlace.h"

#include <QString>

namespace kelto {

// Where a dragged item would land: the pill of another page (a widget),
// another side place (a side slot), or a new page below the grid (a widget).
// `accepts` tells whether a page or a new page would take the widget.
// Made only by its named constructors; equal over kind and that kind's
// payload.
class ArrangeTarget {
public:
    enum class Kind { Page, Slot, NewPage };

    static ArrangeTarget page(const QString& id, bool accepts);
    static ArrangeTarget slot(NotchSlotPlace place);
    static ArrangeTarget newPage(bool accepts);

    Kind kind() const { return m_kind; }
    // The page id of Page.
    QString pageId() const { return m_pageId; }
    // The place of Slot.
    NotchSlotPlace place() const { return m_place; }
    // Of Page and NewPage: whether a drop there would move the widget.
    bool accepts() const { return m_accepts; }

    bool operator==(const ArrangeTarget& other) const;

private:
    explicit ArrangeTarget(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    QString m_pageId;
    NotchSlotPlace m_place = NotchSlotPlace::ClosedLeft;
    bool m_accepts = false;
};

}  // namespace kelto
