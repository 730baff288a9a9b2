/*
 * A timer asks the injected clock for the time on each tick and stores the gap since the previous
 * one with the current phase, and finish() turns those gaps into a report.
 */
#include "model/harness/FrameTicks.h"

#include "model/harness/FrameStatistics.h"

#include <chrono>

namespace kelto {

FrameTicks::FrameTicks(std::function<double()> now, QObject* parent)
    : QObject(parent), m_now(std::move(now)), m_last(m_now()) {
    // 1/120 s, as near as a millisecond timer comes.
    m_timer.setInterval(std::chrono::milliseconds(8));
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { record(m_now()); });
}

void FrameTicks::start() {
    // Reading the clock again keeps the time between construction and start out of the first gap.
    m_last = m_now();
    m_timer.start();
}

void FrameTicks::record(double now) {
    const double gap = now - m_last;
    m_ticks.append({gap, m_phase});
    // A gap of 0.031 s in phase "start" becomes "31 ms @ start"; exactly 25 ms is no spike.
    if (gap > spikeSeconds)
        m_spikes.append(QString(QString::asprintf("%.0f ms @ ", gap * 1000) + m_phase));
    m_last = now;
}

QList<double> FrameTicks::gapsMs(const std::function<bool(const QString&)>& phase) const {
    QList<double> gaps;
    for (qsizetype i = 1; i < m_ticks.size(); ++i) {
        if (!phase || phase(m_ticks.at(i).phase))
            gaps.append(m_ticks.at(i).gap * 1000);
    }
    return gaps;
}

std::optional<QString> FrameTicks::finish() {
    stop();
    const QList<double> gaps = gapsMs();
    if (gaps.isEmpty())
        return std::nullopt;
    return QString(FrameStatistics::of(gaps).line() + m_spikes.join(u'\n') + u'\n');
}

}  // namespace kelto
