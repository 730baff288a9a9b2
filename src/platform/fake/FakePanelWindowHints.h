#pragma once

#include "platform/PanelWindowHints.h"

#include <QHash>
#include <QList>

#include <optional>

namespace kelto {

// Records the hints and input regions asked for, and answers whether a
// compositing manager runs as the test says.
class FakePanelWindowHints : public PanelWindowHints {
public:
    void applyPanelHints(quint64 window) override { m_hinted.append(window); }
    void setInputRegion(quint64 window, const QRegion& region) override;
    bool compositing() const override { return m_compositing; }

    void setCompositing(bool compositing) { m_compositing = compositing; }
    // One entry per call.
    QList<quint64> hintedWindows() const { return m_hinted; }
    // The latest region of `window`; none before the first call.
    std::optional<QRegion> inputRegion(quint64 window) const;
    int inputRegionCount() const { return m_regionCount; }

private:
    QList<quint64> m_hinted;
    QHash<quint64, QRegion> m_regions;
    int m_regionCount = 0;
    bool m_compositing = false;
};

}  // namespace kelto
