#pragma once

#include "model/widgetdata/NotchCalendar.h"
#include "ui/kit/Spacing.h"
#include "ui/widgets/calendar/CalendarContext.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace kelto {

class CalendarChip;
class CalendarMonth;
class CalendarToday;
class MinuteTicks;
class NoticeChip;
class WhileShowing;

// The calendar widget at its two widest sizes: side by side the day face
// (wide form only), the month grid and an agenda of today's and tomorrow's
// events as chips, five rows at most, tomorrow's under "MORGEN". Without
// access to the calendars the agenda asks for it. It follows the clock by
// the minute and reloads the calendar while its page is shown.
class CalendarBoard : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRoom = 5;
    static constexpr qreal kTodayWidth = 84;
    static constexpr qreal kMonthWidth = 150;
    static constexpr qreal kWideMonthWidth = 168;
    static constexpr qreal kSpacing = Spacing::group;
    static constexpr qreal kWideSpacing = Spacing::section;
    static constexpr qreal kRowSpacing = Spacing::smallPlus;
    static constexpr qreal kHeadingHeight = 14;
    static constexpr qreal kHeadingPadding = Spacing::large;

    struct Plan {
        QList<NotchCalendar::Event> today;
        QList<NotchCalendar::Event> tomorrow;
        bool operator==(const Plan&) const = default;
    };
    // Today's events (those that begin today, and those of earlier days
    // still running at `now`) and tomorrow's, each in the input's order,
    // cut to share `room` rows: tomorrow keeps at least one row and its
    // heading takes one.
    static Plan plan(const QList<NotchCalendar::Event>& events, const QDateTime& now, int room);

    CalendarBoard(bool wide, const CalendarContext& context, QWidget* parent = nullptr);
    ~CalendarBoard() override;

    bool isWide() const { return m_wide; }
    // The day face; none unless wide.
    CalendarToday* today() const { return m_today; }
    CalendarMonth* month() const { return m_month; }
    // The agenda's chips, today's first.
    const QList<CalendarChip*>& chips() const { return m_chips; }
    // The access chip while the agenda asks for access.
    NoticeChip* accessChip() const { return m_accessChip; }
    // The agenda's last plan.
    const Plan& shownPlan() const { return m_plan; }
    bool isTicking() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tick();
    void follow();
    void rebuildAgenda();
    void place();
    QRectF agendaFrame() const;
    qreal headingTop() const;
    QString accessText() const;

    const bool m_wide;
    const CalendarContext m_context;
    NotchCalendar& m_calendar;
    CalendarToday* m_today = nullptr;
    CalendarMonth* m_month = nullptr;
    QList<CalendarChip*> m_chips;
    NoticeChip* m_accessChip = nullptr;
    Plan m_plan;
    bool m_showsEvents = false;
    EventStore::Access m_access = EventStore::Access::NotDetermined;
    bool m_built = false;
    MinuteTicks* m_ticks;
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
