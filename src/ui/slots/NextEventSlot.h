#pragma once

#include "model/widgetdata/NotchCalendar.h"
#include "ui/slots/SlotRow.h"
#include "ui/slots/SlotView.h"

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class ClockTimer;
class WhileShowing;

// The next calendar event beside the notch: a dot of its calendar's colour
// and how soon it starts ("jetzt", minutes, or its start time), orange in
// the last five minutes; its title too where there is room. Reloads the
// calendar each time it comes on screen and redraws at every minute.
class NextEventSlot : public SlotView {
    Q_OBJECT

public:
    // `calendar` and `clock` must outlive the view.
    NextEventSlot(NotchCalendar& calendar, const Clock& clock, const SlotStyle& style, QWidget* parent = nullptr);
    ~NextEventSlot() override;

    QSize sizeHint() const override;

    // The first event that is not all-day and has not ended at `now`.
    static std::optional<NotchCalendar::Event> nextEvent(const QList<NotchCalendar::Event>& events,
                                                         const QDateTime& now);
    // Whole minutes from `now` to `start`, truncated toward zero.
    static qint64 minutesUntil(const QDateTime& start, const QDateTime& now);
    // "jetzt", "5 min", or the start time in the locale's short form.
    static QString label(const QDateTime& start, const QDateTime& now);

protected:
    void paintEvent(QPaintEvent* event) override;
    void follow() override;

private:
    SlotRow row() const override;
    void tick();

    NotchCalendar& m_calendar;
    const Clock& m_clock;
    std::unique_ptr<ClockTimer> m_minute;
    // Goes first, so that its last stop still finds the timer.
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
