/*
 * Turns a snapshot of the power sources into one whole percentage with a charging flag, and that
 * into a symbol name. The asynchronous read() passes its snapshot through reading(), so a failed
 * read and a computer without a battery both end as none.
 */
#include "model/slots/Battery.h"

#include <cmath>
#include <utility>

namespace kelto::Battery {

std::optional<Reading> reading(const PowerSnapshot& snapshot) {
    for (const PowerSource& source : snapshot.sources) {
        // Rejects NaN, infinity and negative values before the conversion to int below.
        const bool readable = std::isfinite(source.percentage) && source.percentage >= 0;
        if (source.type != PowerSourceType::InternalBattery || !source.present || !readable)
            continue;
        // Whole percent, cut like an integer division of the capacities.
        const int percent = int(std::floor(std::min(source.percentage, 100.0)));
        // A charge of 99.9 shows as 99, and anything above 100 as 100.
        return Reading{.percent = percent, .charging = source.charging};
    }
    return std::nullopt;
}

void read(PowerSources& sources, std::function<void(std::optional<Reading>)> done) {
    sources.read([done = std::move(done)](std::optional<PowerSnapshot> snapshot) {
        done(snapshot ? reading(*snapshot) : std::nullopt);
    });
}

// Charging wins over the level. The limits lie midway between the symbols' steps: 12 still gives
// the empty battery, 13 the 25 percent one.
QString symbol(const Reading& reading) {
    if (reading.charging)
        return QStringLiteral("battery.100percent.bolt");
    if (reading.percent < 13)
        return QStringLiteral("battery.0percent");
    if (reading.percent < 38)
        return QStringLiteral("battery.25percent");
    if (reading.percent < 63)
        return QStringLiteral("battery.50percent");
    if (reading.percent < 88)
        return QStringLiteral("battery.75percent");
    return QStringLiteral("battery.100percent");
}

}  // namespace kelto::Battery
