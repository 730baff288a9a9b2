/*
 * Computes frame gap figures from one sorted copy of the gaps and formats them as text.
 */
#include "model/harness/FrameStatistics.h"

#include <algorithm>

namespace kelto {

namespace {

// Needs a non-empty ascending list and a share from 0 to 1. Ten gaps at 0.95 give 9 × 0.95 = 8.55,
// so index 8, the second longest.
double rank(const QList<double>& sorted, double share) {
    return sorted.at(qsizetype(double(sorted.size() - 1) * share));
}

}  // namespace

FrameStatistics FrameStatistics::of(QList<double> gapsMs) {
    FrameStatistics figures;
    // Without gaps the mean would divide by zero and there would be no last element.
    if (gapsMs.isEmpty())
        return figures;
    std::stable_sort(gapsMs.begin(), gapsMs.end());
    double sum = 0;
    for (const double gap : gapsMs) {
        sum += gap;
        // A gap of exactly 25 ms is not counted.
        if (gap > spikeMs)
            ++figures.over;
    }
    figures.ticks = int(gapsMs.size());
    figures.mean = sum / double(gapsMs.size());
    figures.median = rank(gapsMs, 0.5);
    figures.p95 = rank(gapsMs, 0.95);
    figures.p99 = rank(gapsMs, 0.99);
    figures.max = gapsMs.last();
    return figures;
}

QString FrameStatistics::line() const {
    return QString::asprintf("ticks %d  mean %.1f ms  p95 %.1f ms  max %.1f ms  >25ms %d\n", ticks, mean, p95, max,
                             over);
}

QString FrameStatistics::summary() const {
    return QString::asprintf("median %.1f ms, p99 %.1f ms, >25 ms: %d of %d", median, p99, over, ticks);
}

}  // namespace kelto
