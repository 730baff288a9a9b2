#include "core/Clock.h"

#include <ctime>

namespace kelto {

namespace {
double readClock(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
}  // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTimeUtc(); }
double SystemClock::monotonicSeconds() const { return readClock(CLOCK_MONOTONIC); }
double SystemClock::bootSeconds() const { return readClock(CLOCK_BOOTTIME); }

ManualClock::ManualClock(QDateTime start) : m_now(std::move(start)) {}

void ManualClock::advance(double seconds) {
    m_now = m_now.addMSecs(qint64(seconds * 1000.0));
    m_monotonic += seconds;
    m_boot += seconds;
}

void ManualClock::suspend(double seconds) {
    m_now = m_now.addMSecs(qint64(seconds * 1000.0));
    m_boot += seconds;
}

}  // namespace kelto
