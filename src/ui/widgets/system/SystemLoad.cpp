/*
 * Turns a system reading into labelled entries, and their numbers into colours and text. An entry
 * carries the share to show and, apart from it, the pressure that picks its colour.
 */
#include "ui/widgets/system/SystemLoad.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelto::SystemLoad {

namespace {
constexpr double systemLoadAmber = 0.75;
constexpr double systemLoadRed = 0.9;
constexpr double systemLoadGigabyte = 1024.0 * 1024.0 * 1024.0;

// `value` rounded half away from zero, 0 when it is not a number, and held
// inside what a 64-bit integer takes.
qint64 whole(double value) {
    if (std::isnan(value))
        return 0;
    // Half the integer range, because its full maximum rounds up as a double and would overflow
    // when converted back.
    constexpr double limit = double(std::numeric_limits<qint64>::max() / 2);
    return qint64(std::round(std::clamp(value, -limit, limit)));
}
}  // namespace

QList<Entry> entries(const SystemMonitor::Reading& reading) {
    const double cpu = reading.cpu.value_or(0);
    // A total of at least 1 avoids dividing by zero when none is known.
    const double memory = reading.memoryUsed / std::max(reading.memoryTotal, 1.0);
    const double disk = reading.diskFree / std::max(reading.diskTotal, 1.0);
    // The disk shows its free share but is coloured by the used one: 0.2 free gives a pressure of
    // 0.8, the warning colour.
    return {{L("Prozessor"), cpu, cpu}, {L("Speicher"), memory, memory}, {L("Festplatte frei"), disk, 1 - disk}};
}

// Both limits are exclusive: exactly 0.9 is still the warning colour, exactly 0.75 still positive.
QColor color(double pressure) {
    if (pressure > systemLoadRed)
        return SizeInk::red();
    if (pressure > systemLoadAmber)
        return Ink::warning();
    return Ink::positive();
}

qint64 percent(double share) { return whole(100 * share); }

QString gigabytes(double bytes) { return L("%lld GB", whole(bytes / systemLoadGigabyte)); }

QString tip(const Entry& entry) { return L("%@ %lld %", entry.label, percent(entry.fraction)); }

}  // namespace kelto::SystemLoad
