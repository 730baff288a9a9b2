#pragma once

#include <QObject>

#include <memory>

namespace kelto {

class Clock;
class ClockTimer;

// A tick at once and then at the start of every minute of `clock`, from
// `start` until `stop`: the redraws of views that follow the clock.
class MinuteTicks : public QObject {
    Q_OBJECT

public:
    explicit MinuteTicks(const Clock& clock, QObject* parent = nullptr);
    ~MinuteTicks() override;

    void start();
    void stop();
    bool isRunning() const;

Q_SIGNALS:
    void tick();

private:
    void fire();

    const Clock& m_clock;
    std::unique_ptr<ClockTimer> m_timer;
};

}  // namespace kelto
