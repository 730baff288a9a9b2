#pragma once

#include "model/pages/NotchSlot.h"
#include "ui/slots/SlotView.h"

#include <memory>

namespace kelto {

class Clock;
class SlotTicker;

// The time of day (`clock`) or the weekday and day (`date`), in the
// interface language's forms, renewed at the start of every minute while
// shown.
class TimeSlot : public SlotView {
    Q_OBJECT

public:
    TimeSlot(NotchSlot kind, const Clock& clock, const SlotStyle& style, QWidget* parent = nullptr);
    ~TimeSlot() override;

    SlotRow row() const override;
    // The text for `kind` at `time`.
    static QString text(NotchSlot kind, const QDateTime& time);

private:
    const NotchSlot m_kind;
    const Clock& m_clock;
    std::unique_ptr<SlotTicker> m_ticker;
};

}  // namespace kelto
