#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace kelto {

class Clock;
class ClockTimer;

// The refresh of a side reading: every `seconds` from when it shows, or at
// the start of every minute, and only while its view is shown: it stops
// when the view (or a window or row holding it) is hidden.
class SlotTicker : public QObject {
    Q_OBJECT

public:
    enum class Pace { EveryMinute, Every };

    SlotTicker(QWidget& view, const Clock& clock, Pace pace, double seconds, std::function<void()> tick);
    ~SlotTicker() override;

    static std::unique_ptr<SlotTicker> everyMinute(QWidget& view, const Clock& clock, std::function<void()> tick) {
        return std::make_unique<SlotTicker>(view, clock, Pace::EveryMinute, 60, std::move(tick));
    }
    static std::unique_ptr<SlotTicker> every(double seconds, QWidget& view, const Clock& clock,
                                             std::function<void()> tick) {
        return std::make_unique<SlotTicker>(view, clock, Pace::Every, seconds, std::move(tick));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();

    const Clock& m_clock;
    const Pace m_pace;
    const double m_seconds;
    std::function<void()> m_tick;
    QWidget& m_view;
    std::unique_ptr<ClockTimer> m_timer;
};

}  // namespace kelto
