#include "ui/widgets/weather/WeatherRange.h"

#include <algorithm>

namespace kelto {

WeatherRange::WeatherRange(const QList<WeatherDay>& days) {
    if (days.isEmpty())
        return;
    m_lowest = std::ranges::min(days, {}, &WeatherDay::low).low;
    m_highest = std::max(std::ranges::max(days, {}, &WeatherDay::high).high, m_lowest + 1);
}

WeatherRange::Bar WeatherRange::bar(int low, int high, qreal width) const {
    // In doubles: the span of two forecast temperatures cannot overflow, but
    // nothing here relies on it.
    const double span = double(m_highest) - double(m_lowest);
    const qreal start = qreal((double(low) - m_lowest) / span) * width;
    const qreal length = std::max(qreal((double(high) - double(low)) / span) * width, kShortest);
    // A bar pushed to its shortest at the hot end stays on the track rather
    // than running into the high beside it.
    return {std::clamp(start, qreal(0), std::max(width - length, qreal(0))), length};
}

}  // namespace kelto
