#include "platform/fake/FakePanelWindowHints.h"

namespace kelto {

void FakePanelWindowHints::setInputRegion(quint64 window, const QRegion& region) {
    m_regions.insert(window, region);
    ++m_regionCount;
}

std::optional<QRegion> FakePanelWindowHints::inputRegion(quint64 window) const {
    const auto found = m_regions.constFind(window);
    if (found == m_regions.cend())
        return std::nullopt;
    return *found;
}

}  // namespace kelto
