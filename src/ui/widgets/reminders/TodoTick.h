#pragma once

#include "model/widgetdata/NotchReminders.h"

#include "ui/kit/Spacing.h"

#include <QWidget>

namespace kelto {

class Animator;
class Clock;
class TickOffButton;

// A reminder in the small faces of the widget: the circle that ticks it
// off, in its list's colour, and its title; no due date, no hover plate.
class TodoTick : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 30;
    static constexpr qreal kSpacing = Spacing::large;
    static constexpr qreal kTickSide = 22;
    static constexpr qreal kTickPoints = 17;

    TodoTick(NotchReminders& reminders, const Clock& clock, Animator& animator, const NotchReminders::Item& item,
             QWidget* parent = nullptr);

    TickOffButton* tick() const { return m_tick; }
    const NotchReminders::Item& item() const;
    void setItem(const NotchReminders::Item& item);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TickOffButton* m_tick;
};

}  // namespace kelto
