#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace kelto {

// How smoothly the main thread keeps running while a bench drives the
// panel: a timer on the main loop ticks 120 times a second and each tick
// records the time since the previous one. A gap over 25 ms is a spike,
// noted at once with the phase the bench is in. Main thread.
class FrameTicks : public QObject {
    Q_OBJECT

public:
    static constexpr double spikeSeconds = 0.025;

    // `now` gives monotonic seconds; the first gap counts from here.
    explicit FrameTicks(std::function<double()> now, QObject* parent = nullptr);

    // Starts ticking.
    void start();
    void setPhase(const QString& phase) { m_phase = phase; }
    const QString& phase() const { return m_phase; }

    // One tick at `now` (seconds): what the timer does.
    void record(double now);

    struct Tick {
        double gap = 0;  // seconds since the previous tick (the first: since the start)
        QString phase;
    };
    const QList<Tick>& ticks() const { return m_ticks; }

    // Stops ticking and gives the report: the statistics line of every gap
    // but the first (which runs from the start, not between two ticks),
    // then the spike lines, each ending in a line feed; none with fewer
    // than two ticks.
    std::optional<QString> finish();
    // Stops ticking.
    void stop() { m_timer.stop(); }
    // The gaps between ticks so far, in milliseconds, the first left out;
    // with `phase`, only those whose phase it accepts.
    QList<double> gapsMs(const std::function<bool(const QString&)>& phase = {}) const;

private:
    std::function<double()> m_now;
    QTimer m_timer;
    QList<Tick> m_ticks;
    double m_last = 0;
    QString m_phase = QStringLiteral("start");
    QStringList m_spikes;
};

}  // namespace kelto
