/*
 * Tracks the hovered item, comparing before each write so that hoveredChanged() is emitted only on
 * a real change.
 */
#include "model/notchview/PillPeek.h"

namespace kelto {

void PillPeek::hover(const QString& id, bool hovering) {
    if (hovering)
        setHovered(id);
    else if (m_hovered == id)
        setHovered(std::nullopt);
}

void PillPeek::setHovered(std::optional<QString> id) {
    if (id == m_hovered)
        return;
    m_hovered = std::move(id);
    Q_EMIT hoveredChanged();
}

}  // namespace kelto
