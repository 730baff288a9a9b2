#pragma once

#include "ui/kit/Spacing.h"

#include <QAbstractButton>
#include <QDate>
#include <QList>
#include <QStringList>

class QLocale;

namespace kelto {

struct CalendarContext;

// The month that holds a day as a small grid: the month's name, a row of
// one-letter weekday names from the locale's first day of the week, and a
// row per week, with the neighbouring months' days faint and the day itself
// on a blue disc. A click opens the calendar application.
class CalendarMonth : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kTitleHeight = 18;
    static constexpr qreal kTitlePadding = Spacing::xSmall;
    static constexpr qreal kLetterHeight = 13;
    static constexpr qreal kTallCell = 15.5;
    static constexpr qreal kShortCell = 13;

    CalendarMonth(const CalendarContext& context, QDate today, QWidget* parent = nullptr);

    void setToday(QDate today);
    QDate today() const { return m_today; }

    using Week = QList<QDate>;
    // The weeks of the month that holds `day`, from `firstDay` on, with the
    // leading and trailing days of the neighbouring months; empty for an
    // invalid day.
    static QList<Week> weeks(QDate day, Qt::DayOfWeek firstDay);
    // The one-letter weekday names in the order of the grid's columns.
    static QStringList letters(const QLocale& locale);
    // The height of a week's row: shorter when there are six weeks.
    static qreal cellHeight(qsizetype weekCount);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void follow();

    QDate m_today;
};

}  // namespace kelto
