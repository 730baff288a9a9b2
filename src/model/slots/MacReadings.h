#pragma once

#include "platform/AudioOutputs.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace kelto {

// The texts and symbols of the side places' system readings, apart from
// the reading itself so every form can be checked.
namespace MacReadings {

// The received-byte count of the network at one moment of the boot clock.
struct ByteCount {
    quint64 bytes = 0;
    double uptime = 0;
    bool operator==(const ByteCount&) const = default;
};

// Bytes per second between two counts; none when there is no earlier count,
// no time has passed, or the count went back (a counter that wrapped or an
// interface that went away), so that only the next measurement is correct
// again.
std::optional<double> rateBetween(const std::optional<ByteCount>& previous, const ByteCount& now);
// "0 K" below 1000 bytes per second, whole thousands with " K" below a
// million, then millions with one decimal and " M"; never localised.
QString rateText(double bytesPerSecond);

// The uptime as "3 h 7 min" (localised) or "3 h", from a day on "1 T 2 h"
// or "1 T".
QString uptimeText(double seconds, bool shortForm);

// Where the moon is in its cycle at `when`: 0 at a new moon, 0.5 at a full
// moon, just under 1 before the next new moon.
double moonPhase(const QDateTime& when);
// The eighth of the cycle a phase is nearest to, 0 to 7.
int moonIndex(double phase);
QString moonSymbol(double phase);
QString moonName(double phase);

// The volume reading of a side place: -1 while muted, else the volume from 0
// to 1; 0 when it cannot be read.
double volumeValue(const std::optional<AudioLevel>& level);
// The speaker for a volume reading (none before the first one).
QString volumeSymbol(const std::optional<double>& value);
// "…" before the first reading, "aus" while muted, else the percentage.
QString volumeText(const std::optional<double>& value);

// Free disk space in whole gigabytes ("12 GB"), and whether it is short
// (below 10 GB, compared on the exact bytes).
QString diskText(double freeBytes);
bool diskLow(double freeBytes);

// The share of memory in use as "45 %", and whether it is high (above 90 %).
QString memoryText(double fraction);
bool memoryHigh(double fraction);

// "KW 12": the ISO 8601 week of `date`.
QString weekText(const QDate& date);

// The share of the day or the year around `when` that has passed, in the
// local time zone: a day of a clock change is 23 or 25 hours long.
enum class Period { Day, Year };
double fraction(Period period, const QDateTime& when);
// The percentage text of a share.
QString percentText(double fraction);

}  // namespace MacReadings
}  // namespace kelto
