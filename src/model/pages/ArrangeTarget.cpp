/*
 * Builds drop targets and compares them by kind first, then by the fields that kind uses.
 */
#include "model/pages/ArrangeTarget.h"

namespace kelto {

ArrangeTarget ArrangeTarget::page(const QString& id, bool accepts) {
    ArrangeTarget target(Kind::Page);
    target.m_pageId = id;
    target.m_accepts = accepts;
    return target;
}

ArrangeTarget ArrangeTarget::slot(NotchSlotPlace place) {
    ArrangeTarget target(Kind::Slot);
    target.m_place = place;
    return target;
}

ArrangeTarget ArrangeTarget::newPage(bool accepts) {
    ArrangeTarget target(Kind::NewPage);
    target.m_accepts = accepts;
    return target;
}

bool ArrangeTarget::operator==(const ArrangeTarget& other) const {
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Page:
        // Acceptance is part of equality, so page("a", true) differs from page("a", false) and a
        // change of acceptance alone shows up as a different target.
        return m_pageId == other.m_pageId && m_accepts == other.m_accepts;
    case Kind::Slot:
        return m_place == other.m_place;
    case Kind::NewPage:
        return m_accepts == other.m_accepts;
    }
    return false;
}

}  // namespace kelto
