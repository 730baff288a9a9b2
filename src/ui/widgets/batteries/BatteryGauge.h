#pragma once

#include "model/batteries/BatteryDevice.h"

#include <QColor>
#include <QDateTime>
#include <QRectF>

#include <optional>

class QPainter;

namespace kelto {

// One battery as a ring: the charge as the filled share of the circle in
// the battery's tint, the device's symbol (or a bolt while it charges) in
// the middle, and a clock badge when the reading is older. An empty place
// is a faint bare ring.
struct BatteryGauge {
    std::optional<BatteryDevice> device;
    qreal diameter = 32;
    QDateTime now;

    static constexpr qreal emptyOpacity = 0.55;
    static constexpr qreal symbolShare = 0.3;

    // Empty: faint white; older: secondary; charging: green; 20 % or less
    // off power: red; otherwise primary.
    QColor tint() const;
    // The symbol in the middle; empty for an empty place.
    QString centreSymbol() const;
    bool showsOlderBadge() const;

    // Draws the gauge centred in `frame`, at `diameter` across.
    void paint(QPainter& painter, const QRectF& frame) const;
};

}  // namespace kelto
