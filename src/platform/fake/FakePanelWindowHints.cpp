/*
 * Keeps the last input and blur region per window, looked up through one shared helper.
 */
#include "platform/fake/FakePanelWindowHints.h"

namespace kelto {

void FakePanelWindowHints::setInputRegion(quint64 window, const QRegion& region) {
    m_regions.insert(window, region);
    ++m_regionCount;
}

namespace {
std::optional<QRegion> latest(const QHash<quint64, QRegion>& regions, quint64 window) {
    const auto found = regions.constFind(window);
    // A missing entry gives none, which stays distinct from a recorded empty region: that one is
    // returned as a region.
    if (found == regions.cend())
        return std::nullopt;
    return *found;
}
}  // namespace

std::optional<QRegion> FakePanelWindowHints::inputRegion(quint64 window) const { return latest(m_regions, window); }

std::optional<QRegion> FakePanelWindowHints::blurRegion(quint64 window) const {
    return latest(m_blurRegions, window);
}

}  // namespace kelto
