#pragma once

#include "ui/kit/MotionValue.h"

#include <QWidget>

#include <memory>

namespace kelto {

class Clock;
class FocusTimer;
class SlotTicker;

// The focus timer as a thin bar just under the closed band, for when other
// activities take the band's places: a dark track and the share of the
// time left, orange while it runs, grey while paused. It fades in and out
// and follows the time left every second, each step sliding over a second.
class TimerBar : public QWidget {
    Q_OBJECT

public:
    TimerBar(FocusTimer& timer, const Clock& clock, Animator& animator, QWidget* parent = nullptr);
    ~TimerBar() override;

    // Shows or hides the bar; `trackWidth` is its track's length.
    void follow(bool shown, qreal trackWidth);
    qreal fraction() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followTime();

    FocusTimer& m_timer;
    const Clock& m_clock;
    MotionValue m_shown;
    MotionValue m_fill;
    qreal m_track = 20;
    std::unique_ptr<SlotTicker> m_ticker;
};

}  // namespace kelto
