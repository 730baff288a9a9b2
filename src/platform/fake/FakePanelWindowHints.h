#pragma once

#include "platform/PanelWindowHints.h"

#include <QHash>
#include <QList>

#include <optional>

namespace kelto {

// Records the hints, input and blur regions asked for, and answers whether a
// compositing manager runs and whether capture hiding works as the test says.
class FakePanelWindowHints : public PanelWindowHints {
public:
    void applyPanelHints(quint64 window) override { m_hinted.append(window); }
    void setInputRegion(quint64 window, const QRegion& region) override;
    void setBlurRegion(quint64 window, const QRegion& region) override { m_blurRegions.insert(window, region); }
    bool compositing() const override { return m_compositing; }
    bool canHideFromCapture() const override { return m_canHideFromCapture; }

    void setCompositing(bool compositing) { m_compositing = compositing; }
    void setCanHideFromCapture(bool can) { m_canHideFromCapture = can; }
    // One entry per call.
    QList<quint64> hintedWindows() const { return m_hinted; }
    // The latest region of `window`; none before the first call.
    std::optional<QRegion> inputRegion(quint64 window) const;
    int inputRegionCount() const { return m_regionCount; }
    // The latest blur region of `window`; none before the first call.
    std::optional<QRegion> blurRegion(quint64 window) const;

private:
    QList<quint64> m_hinted;
    QHash<quint64, QRegion> m_regions;
    QHash<quint64, QRegion> m_blurRegions;
    int m_regionCount = 0;
    bool m_compositing = false;
    bool m_canHideFromCapture = true;
};

}  // namespace kelto
