#pragma once

#include "model/widgetdata/NotchReminders.h"
#include "ui/kit/PressableButton.h"

namespace kelto {

class Clock;

// The circle that ticks a reminder off, in the colour of its list: an empty
// circle while the reminder is open, a filled checkmark once it is ticked.
// A click ticks it at once and asks the store to complete the reminder a
// quarter of a second later; when the store cannot, the circle empties
// again. The completion is held by the store, so it still runs when the
// row is gone meanwhile.
class TickOffButton : public PressableButton {
    Q_OBJECT

public:
    static constexpr double kCompletionDelay = 0.25;

    // `symbolPoints`: the symbol's size; `side`: the circle that takes the
    // pointer. `reminders` and `clock` must outlive the button.
    TickOffButton(NotchReminders& reminders, const Clock& clock, Animator& animator,
                  const NotchReminders::Item& item, qreal symbolPoints, qreal side, QWidget* parent = nullptr);

    bool isDone() const { return m_done; }
    const NotchReminders::Item& item() const { return m_item; }
    // A newer reading of the same reminder (its title or colour changed).
    void setItem(const NotchReminders::Item& item);

    // What a click does: ticks and completes.
    void tickOff();

Q_SIGNALS:
    void doneChanged(bool done);

private:
    void setDone(bool done);
    void paintTick(QPainter& painter, const QRectF& frame) const;

    NotchReminders& m_reminders;
    const Clock& m_clock;
    NotchReminders::Item m_item;
    const qreal m_symbolPoints;
    bool m_done = false;
};

}  // namespace kelto
