/*
 * Converts between minutes and places on a ruler whose ticks are evenly spaced although their
 * values are not. values() cuts an ascending list out of a fixed ladder, and the conversions work
 * on indices into that list. position(), value() and labelIndices() therefore agree only when they
 * are given the same list. Nothing is kept between calls.
 */
#include "model/timer/MinuteScale.h"

#include <algorithm>
#include <cmath>

namespace kelto::MinuteScale {

namespace {

// The ladder: every minute to an hour, then every quarter to five hours,
// then every half hour to twelve.
struct Segment {
    int from;
    int to;
    int step;
};
// Each segment starts one of its own steps after the end of the last (60 + 15 = 75, 300 + 30 =
// 330), so the list has no duplicates and ascends, as the binary searches below require.
constexpr Segment ladder[] = {{1, 60, 1}, {75, 300, 15}, {330, 720, 30}};

}  // namespace

QList<int> values(int low, int high) {
    QList<int> list;
    for (const Segment& segment : ladder)
        for (int value = segment.from; value <= segment.to; value += segment.step)
            if (value >= low && value <= high)
                list.append(value);
    return list;
}

bool isMajor(int value) { return value > 60 ? value % 60 == 0 : value % 5 == 0; }

double position(qint64 minutes, const QList<int>& values) {
    if (values.isEmpty() || minutes <= values.first())
        return 0;
    if (minutes >= values.last())
        return double(values.size() - 1);
    // The returns above leave k between 1 and the last index, so k - 1 exists. On the full ladder
    // 80 lies between 75 (index 60) and 90 (index 61): 60 + 5 / 15 = 60.33.
    const auto above = std::lower_bound(values.begin(), values.end(), minutes);
    const qsizetype k = above - values.begin();
    const double low = values[k - 1];
    return double(k - 1) + (double(minutes) - low) / (values[k] - low);
}

int value(double position, const QList<int>& values) {
    if (values.isEmpty())
        return 1;
    const double rounded = std::isfinite(position) ? std::round(position) : 0;
    // Clamped while still a double, since converting a huge position to an integer first would be
    // undefined.
    const double index = std::clamp(rounded, 0.0, double(values.size() - 1));
    return values[qsizetype(index)];
}

QString label(int value) { return value > 60 ? QString::number(value / 60) + u'h' : QString::number(value); }

QList<int> labelIndices(double position, double width, const QList<int>& values) {
    const double centre = width / 2;
    QList<int> candidates;
    for (int index = 0; index < values.size(); ++index) {
        const double x = (index - position) * kTickSpacing + centre;
        if (isMajor(values[index]) && x > kLabelMargin && x < width - kLabelMargin)
            candidates.append(index);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [position](int a, int b) {
        return std::abs(a - position) < std::abs(b - position);
    });
    QList<int> accepted;
    for (const int index : std::as_const(candidates)) {
        // Ticks are 9 points apart, so a gap of 32 takes 4 ticks (36 points). The hours above 5h
        // lie only 2 ticks apart, so neighbours there can't both keep a label.
        const bool clear = std::all_of(accepted.begin(), accepted.end(), [index](int other) {
            return std::abs(index - other) * kTickSpacing >= kLabelGap;
        });
        if (clear)
            accepted.append(index);
    }
    std::sort(accepted.begin(), accepted.end());
    return accepted;
}

int stepped(qint64 minutes, int steps, const QList<int>& values) {
    if (values.isEmpty())
        return 1;
    const qint64 pinned = std::clamp<qint64>(minutes, values.first(), values.last());
    if (steps == 0)
        return int(pinned);
    // From a value between two ticks, the first step lands on the neighbour
    // in that direction.
    qsizetype index = steps > 0 ? std::upper_bound(values.begin(), values.end(), pinned) - values.begin() - 1
                                : std::lower_bound(values.begin(), values.end(), pinned) - values.begin();
    // From 80, a step up starts at index 60 (75) and lands on 90; a step down starts at index 61
    // (90) and lands on 75.
    index = std::clamp<qsizetype>(index + steps, 0, values.size() - 1);
    return values[index];
}

}  // namespace kelto::MinuteScale
