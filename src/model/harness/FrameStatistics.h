#pragma once

#include <QList>
#include <QString>

namespace kelto {

// Figures over the gaps between frame ticks, in milliseconds: how many,
// their mean, median, 95th and 99th percentile, the longest, and how many
// went over 25 ms (a frame and a half at 60 Hz). A percentile is the value
// at the rank (n − 1) × share, cut to a whole rank.
struct FrameStatistics {
    static constexpr double spikeMs = 25;

    int ticks = 0;
    double mean = 0;
    double median = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;
    int over = 0;

    // The figures of `gapsMs`, in any order; all zero for none.
    static FrameStatistics of(QList<double> gapsMs);

    // "ticks N  mean M ms  p95 P ms  max X ms  >25ms K", ending in a line feed.
    QString line() const;
    // "median M ms, p99 P ms, >25 ms: K of N", for a line of the log.
    QString summary() const;
};

}  // namespace kelto
