#pragma once

#include "model/weather/WeatherReading.h"

#include <QList>

namespace kelto {

// The temperatures a column of days is drawn over: from the lowest low to
// the highest high, never less than one degree wide, so that days whose
// temperatures are all alike still draw bars.
class WeatherRange {
public:
    static constexpr qreal kShortest = 4;

    // Where a day's bar lies on a track: from `start`, `length` long.
    struct Bar {
        qreal start = 0;
        qreal length = 0;
        bool operator==(const Bar&) const = default;
    };

    // The range of `days`: 0 to 1 when there are none.
    explicit WeatherRange(const QList<WeatherDay>& days);

    int lowest() const { return m_lowest; }
    int highest() const { return m_highest; }

    // The bar of a day from `low` to `high` on a track `width` long: at
    // least kShortest long and kept on the track.
    Bar bar(int low, int high, qreal width) const;

private:
    int m_lowest = 0;
    int m_highest = 1;
};

}  // namespace kelto
