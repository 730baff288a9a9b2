/*
 * Builds the page and seam items and compares items; fields a kind does not use keep their
 * defaults and take no part in equality.
 */
#include "model/pages/ArrangeItem.h"

namespace kelto {

ArrangeItem ArrangeItem::page(const QString& id) {
    // Timer only fills the constructor's widget parameter; Page items compare by id alone.
    ArrangeItem item(Kind::Page, NotchWidget::Timer);
    item.m_pageId = id;
    return item;
}

ArrangeItem ArrangeItem::seam(NotchWidget left, NotchWidget right) {
    ArrangeItem item(Kind::Seam, left);
    item.m_right = right;
    return item;
}

bool ArrangeItem::operator==(const ArrangeItem& other) const {
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Widget:
    case Kind::Resize:
        return m_widget == other.m_widget;
    case Kind::Seam:
        // Order counts: a seam between A and B does not equal one between B and A.
        return m_widget == other.m_widget && m_right == other.m_right;
    case Kind::Page:
        return m_pageId == other.m_pageId;
    case Kind::Slot:
    case Kind::SlotSize:
        return m_place == other.m_place;
    }
    return false;
}

}  // namespace kelto
