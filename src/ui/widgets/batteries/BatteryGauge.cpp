/*
 * Paints a battery's ring, centre symbol and age badge from the device, diameter and time held in
 * the struct. paint() asks tint(), centreSymbol() and showsOlderBadge(), which share the age rule
 * of BatteryLabels, so colour, symbol and badge agree on whether a reading is old.
 */
#include "ui/widgets/batteries/BatteryGauge.h"

#include "core/Symbols.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/ValueRing.h"
#include "ui/widgets/batteries/BatteryLabels.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {
constexpr qreal gaugeEmptyTintOpacity = 0.22;
constexpr int gaugeLowPercent = 20;
constexpr qreal gaugeBadgePoints = 9;
// The ring's line grows with the gauge: 3 points at 32 across.
constexpr qreal gaugeLineShare = 3.0 / 32.0;
}  // namespace

// The order decides: age outranks charging, because an old reading says nothing certain about now.
// Red needs 20 % or less without external power, so 20 is red and 21 is not.
QColor BatteryGauge::tint() const {
    if (!device)
        return Ink::white(gaugeEmptyTintOpacity);
    if (BatteryLabels::isOlder(*device, now))
        return SizeInk::secondary();
    if (device->charging)
        return Ink::green();
    if (device->percent <= gaugeLowPercent && !device->externalPower)
        return Ink::red();
    return SizeInk::primary();
}

QString BatteryGauge::centreSymbol() const {
    if (!device)
        return {};
    if (device->charging && !BatteryLabels::isOlder(*device, now))
        return SymbolName("bolt.fill");
    return device->symbol();
}

bool BatteryGauge::showsOlderBadge() const { return device && BatteryLabels::isOlder(*device, now); }

void BatteryGauge::paint(QPainter& painter, const QRectF& frame) const {
    QRectF square(0, 0, diameter, diameter);
    square.moveCenter(frame.center());
    painter.save();
    // Multiplied with the painter's current opacity, so a fade set by the caller is kept.
    painter.setOpacity(painter.opacity() * (device ? 1.0 : emptyOpacity));
    const int percent = device ? std::clamp(device->percent, 0, 100) : 0;
    // At 0 % the ring gets no fraction instead of one of zero. Values outside the range were
    // clamped above, so 130 fills the ring as 100 does.
    const std::optional<double> fraction = percent > 0 ? std::optional<double>(percent / 100.0) : std::nullopt;
    // The line is 3 wide at a diameter of 32 but never thinner than 2: at 16 the share gives 1.5,
    // which is raised to 2.
    ValueRing{fraction, tint(), QString(), std::max<qreal>(2, diameter * gaugeLineShare)}.paint(painter, square);
    if (device) {
        const SymbolStyle symbol(diameter * symbolShare);
        QRectF centre(0, 0, symbol.side(), symbol.side());
        centre.moveCenter(square.center());
        symbol.draw(painter, centre, centreSymbol(), SymbolName("battery.100percent"), SizeInk::primary());
    }
    if (showsOlderBadge()) {
        const SymbolStyle badge(gaugeBadgePoints);
        // A quarter of the badge reaches past the ring's square to the right and below.
        const QRectF corner(square.right() - badge.side() * 0.75, square.bottom() - badge.side() * 0.75,
                            badge.side(), badge.side());
        badge.draw(painter, corner, SymbolName("clock.fill"), SizeInk::secondary());
    }
    painter.restore();
}

}  // namespace kelto
