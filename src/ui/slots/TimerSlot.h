#pragma once

#include "ui/slots/SlotView.h"

#include <memory>

namespace kelto {

class Clock;
class FocusTimer;
class SlotTicker;

// The focus timer beside the notch: "fertig" just after it ran out, a ring
// of the time left beside the closed band, the time left beside the open
// card, and a dim timer symbol while it does not run. Orange while it
// runs, dimmed while paused; renewed every second while shown.
class TimerSlot : public SlotView {
    Q_OBJECT

public:
    TimerSlot(FocusTimer& timer, const Clock& clock, const SlotStyle& style, QWidget* parent = nullptr);
    ~TimerSlot() override;

    SlotRow row() const override;
    QSize sizeHint() const override;
    // The share of the time left, 0 … 1.
    qreal progress() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsRing() const;
    QColor timerColor() const;
    qreal ringSide() const;

    FocusTimer& m_timer;
    const Clock& m_clock;
    std::unique_ptr<SlotTicker> m_ticker;
};

}  // namespace kelto
