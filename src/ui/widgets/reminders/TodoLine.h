#pragma once

#include "model/widgetdata/NotchReminders.h"

#include "ui/kit/Spacing.h"

#include <QWidget>

namespace kelto {

class Animator;
class Clock;
class RowPlate;
class TickOffButton;

// A reminder in the full reminders view: the circle that ticks it off, in
// its list's colour, the title and below it, when it has one, the due date
// relative to now, red once it has passed. A plate lights behind the row
// while the pointer is over it.
class TodoLine : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 40;
    static constexpr qreal kSpacing = Spacing::xLarge;
    static constexpr qreal kTickSide = 24;
    static constexpr qreal kTickPoints = 20;
    static constexpr qreal kLineGap = Spacing::hairline;

    TodoLine(NotchReminders& reminders, const Clock& clock, Animator& animator, const NotchReminders::Item& item,
             QWidget* parent = nullptr);

    TickOffButton* tick() const { return m_tick; }
    const NotchReminders::Item& item() const;
    void setItem(const NotchReminders::Item& item);
    // The due text as drawn now; empty without a due date.
    QString dueText() const;
    // The colour of the due text now: red when overdue.
    QColor dueColor() const;
    RowPlate& plate() const { return *m_plate; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF content() const;

    const Clock& m_clock;
    RowPlate* m_plate;
    TickOffButton* m_tick;
};

}  // namespace kelto
