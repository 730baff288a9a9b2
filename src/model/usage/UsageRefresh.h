#pragma once

#include "model/usage/ProviderStatus.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace kelto {

class Clock;
class ClockTimer;

// Reads every provider's usage in rounds, and repeats them in a loop that
// the open and the closed card pace. Rounds never overlap: a reading asked
// for while one runs is made once right after it, so every answer lands in
// the order it was asked for and a change made meanwhile (a budget, an
// account) is read with for sure. Main thread only.
class UsageRefresh : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const QList<ProviderStatus>&)>;
    // One round: reads every provider and hands the cards to `done` on the
    // main thread.
    using Round = std::function<void(Done done)>;

    // A loop started soon after a reading still waits this long before its
    // first round.
    static constexpr double loopStartDelay = 0.6;

    // `clock` paces the loop and dates the readings; it must outlive this.
    UsageRefresh(const Clock& clock, Round round, QObject* parent = nullptr);
    ~UsageRefresh() override;

    void setRound(Round round) { m_round = std::move(round); }

    // The cards of the last round; none before the first.
    const QList<ProviderStatus>& readings() const { return m_readings; }
    // When the last round finished; invalid before the first.
    QDateTime readAt() const { return m_readAt; }

    // Reads anew; `then` runs once the round that takes this request up has
    // finished.
    void read(std::function<void()> then = {});

    // Reads every `interval` seconds, starting once the rest of the interval
    // since the last reading has passed (at least loopStartDelay after a
    // reading, at once before the first). The same interval again keeps the
    // running loop.
    void begin(double interval);
    void stop();
    // The loop's interval; 0 while it is stopped.
    double interval() const { return m_interval; }

Q_SIGNALS:
    // A round finished with these readings.
    void readingsChanged();

private:
    void startRound();
    void runLoop();

    const Clock& m_clock;
    Round m_round;
    QList<ProviderStatus> m_readings;
    QDateTime m_readAt;
    bool m_roundRunning = false;
    bool m_readAgain = false;
    QList<std::function<void()>> m_waiters;
    double m_interval = 0;
    bool m_looping = false;
    quint64 m_loopGeneration = 0;
    std::unique_ptr<ClockTimer> m_timer;
};

}  // namespace kelto
