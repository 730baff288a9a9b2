#pragma once

#include "ui/kit/Spacing.h"

#include <QAbstractButton>
#include <QDate>

namespace kelto {

struct CalendarContext;

// One day as a block of text: the weekday in red capitals, the large day
// number with the ISO week beside it, and the month with the year. A click
// opens the calendar application.
class CalendarToday : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kTopPadding = Spacing::small;
    static constexpr qreal kDaySpacing = Spacing::smallPlus;

    CalendarToday(const CalendarContext& context, QDate date, QWidget* parent = nullptr);

    void setDate(QDate date);
    QDate date() const { return m_date; }

    // The week of the year by ISO 8601: weeks begin on Monday, week 1 holds
    // the year's first Thursday.
    static int isoWeek(QDate date);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void follow();

    QDate m_date;
};

}  // namespace kelto
