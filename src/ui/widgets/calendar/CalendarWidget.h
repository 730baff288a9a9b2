#pragma once

#include "ui/widgets/calendar/CalendarContext.h"

#include "ui/kit/Spacing.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace kelto {

class EmptyNotice;
class EventLine;
class NotchCalendar;
class WhileShowing;

// The full calendar view: the next three events of today and tomorrow, one
// row each; a free-day notice when there are none; and, without access to
// the calendars, a notice that asks for it. Reloads the calendar while its
// page is shown; it has no timer of its own.
class CalendarWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMostRows = 3;
    static constexpr qreal kRowSpacing = Spacing::medium;
    static constexpr qreal kFreeSpacing = Spacing::medium;
    static constexpr int kFreeLines = 2;

    enum class State { NotAsked, Refused, Events, Free };

    CalendarWidget(const CalendarContext& context, QWidget* parent = nullptr);
    ~CalendarWidget() override;

    State state() const { return m_state; }
    const QList<EventLine*>& lines() const { return m_lines; }
    // The access notice; none while events may be shown.
    EmptyNotice* notice() const { return m_notice; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    State decide() const;
    void follow();
    void place();

    const CalendarContext m_context;
    NotchCalendar& m_calendar;
    State m_state = State::Free;
    bool m_built = false;
    QList<EventLine*> m_lines;
    EmptyNotice* m_notice = nullptr;
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
