#pragma once

#include "model/pages/NotchSlot.h"
#include "ui/slots/SlotView.h"

#include <memory>

namespace kelto {

class Clock;
class Defaults;
class SlotTicker;

// The readings of the calendar and the clock: the time of day (`clock`),
// the weekday and day (`date`), the time in the second zone
// (`worldClock`, its name in front where there is room) and the days or
// hours left of the countdown (`countdown`, its title in front where there
// is room; a flag while none is set). Renewed at the start of every minute
// (the countdown every minute from when it shows) while shown.
class TimeSlot : public SlotView {
    Q_OBJECT

public:
    // `defaults` holds the second zone and the countdown; may be null for
    // the clock and the date.
    TimeSlot(NotchSlot kind, const Clock& clock, const Defaults* defaults, const SlotStyle& style,
             QWidget* parent = nullptr);
    ~TimeSlot() override;

    SlotRow row() const override;
    // The text of the clock or the date at `time`.
    static QString text(NotchSlot kind, const QDateTime& time);
    // What is left until `target` at `now`: "heute", days or hours.
    static QString left(const QDateTime& now, const QDateTime& target);

private:
    SlotRow worldClockRow() const;
    SlotRow countdownRow() const;

    const NotchSlot m_kind;
    const Clock& m_clock;
    const Defaults* m_defaults;
    std::unique_ptr<SlotTicker> m_ticker;
};

}  // namespace kelto
