/*
 * Lays out and paints the month around one day, and opens the calendar application on a click. The
 * day is the only state the class keeps: setToday stores it, and follow then renews the accessible
 * name and asks for a repaint. Each paint works out the grid afresh, with weeks giving the dates,
 * letters the column heads and cellHeight the row height. The heads and the dates must begin on
 * the same weekday, so paintEvent takes both from one locale.
 */
#include "ui/widgets/calendar/CalendarMonth.h"

#include "core/Localization.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/Radius.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"
#include "ui/widgets/calendar/CalendarContext.h"
#include "ui/widgets/calendar/CalendarActions.h"
#include "ui/widgets/calendar/CalendarText.h"
#include "ui/widgets/calendar/FocusOutline.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal monthFocusRadius = Radius::small;
constexpr TextStyle monthTitleStyle = TextRole::footnote.withWeight(QFont::DemiBold);
constexpr qreal monthTitleKerning = 0.8;
constexpr TextStyle monthLetterStyle = TextRole::weekdayLetter.withWeight(QFont::DemiBold);
constexpr TextStyle monthDayStyle = TextRole::badge.withWeight(QFont::Medium).withMonospacedDigits();
constexpr TextStyle monthTodayStyle = TextRole::badge.withWeight(QFont::Bold).withMonospacedDigits();

}  // namespace

CalendarMonth::CalendarMonth(const CalendarContext& context, QDate today, QWidget* parent)
    : QAbstractButton(parent), m_today(today) {
    FullKeyboardAccess::follow(*this);
    setToolTip(plainToolTip(L("Kalender öffnen")));
    // The handler holds its own copy of the context, but that copy is made of references, so the
    // objects behind it must still outlive this widget.
    connect(this, &QAbstractButton::clicked, this,
            [context] { CalendarActions::openCalendarApplication(context); });
    // Called directly because m_today is already set, and setToday would return early for an equal
    // day.
    follow();
}

void CalendarMonth::setToday(QDate today) {
    if (today == m_today)
        return;
    m_today = today;
    follow();
}

void CalendarMonth::follow() {
    setAccessibleName(m_today.isValid() ? CalendarText::monthAndYear(m_today) : QString());
    update();
}

QList<CalendarMonth::Week> CalendarMonth::weeks(QDate day, Qt::DayOfWeek firstDay) {
    if (!day.isValid())
        return {};
    const QDate start(day.year(), day.month(), 1);
    // Counts the cells before the first of the month; adding 7 keeps the remainder from going
    // negative. If the month starts on a Saturday (6) and weeks on Sunday (7), this is (6 - 7 + 7)
    // % 7 = 6.
    const int lead = (start.dayOfWeek() - int(firstDay) + 7) % 7;
    const int days = start.daysInMonth();
    // Rounds up to whole weeks: 30 days after 6 leading cells give 42 / 7 * 7 = 42, while 28 days
    // with no lead stay at 28.
    const int cells = (days + lead + 6) / 7 * 7;
    const QDate first = start.addDays(-lead);
    QList<Week> result;
    for (int index = 0; index < cells; ++index) {
        // Index 0 also opens a week, so last() below has a week to append to.
        if (index % 7 == 0)
            result.append(Week());
        result.last().append(first.addDays(index));
    }
    return result;
}

QStringList CalendarMonth::letters(const QLocale& locale) {
    const int first = int(locale.firstDayOfWeek());
    QStringList result;
    // Qt counts Monday as 1 and Sunday as 7, so the step wraps around zero-based and adds 1 again.
    // From Sunday, step 0 gives 7 and step 1 gives 1.
    for (int step = 0; step < 7; ++step)
        result << locale.standaloneDayName((first - 1 + step) % 7 + 1, QLocale::NarrowFormat);
    return result;
}

// The two heights keep the grid nearly constant: five rows take 5 * 15.5 = 77.5 and six take 6 *
// 13 = 78.
qreal CalendarMonth::cellHeight(qsizetype weekCount) { return weekCount >= 6 ? kShortCell : kTallCell; }

bool CalendarMonth::hitButton(const QPoint& position) const { return rect().contains(position); }

void CalendarMonth::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale = Localization::locale();
    const QString title = locale.standaloneMonthName(m_today.month(), QLocale::LongFormat).toUpper();
    QFont titleFont = monthTitleStyle.font(*this);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, monthTitleKerning);
    painter.setFont(titleFont);
    painter.setPen(SizeInk::primary());
    painter.drawText(QRectF(kTitlePadding, 0, width() - kTitlePadding, kTitleHeight), Qt::AlignLeft | Qt::AlignTop,
                     title);

    // Divided as a floating-point number so that the columns fill the width; whole-number division
    // would leave 6 of 160 pixels unused at the right.
    const qreal column = width() / 7.0;
    qreal top = kTitleHeight;
    const QStringList names = letters(locale);
    for (qsizetype index = 0; index < names.size(); ++index)
        monthLetterStyle.drawLine(painter, QRectF(index * column, top, column, kLetterHeight), names.at(index),
                                  SizeInk::secondary());
    top += kLetterHeight;

    // An invalid day gives no rows, and the loop below then draws nothing.
    const QList<Week> rows = weeks(m_today, locale.firstDayOfWeek());
    const qreal cell = cellHeight(rows.size());
    for (const Week& week : rows) {
        for (qsizetype index = 0; index < week.size(); ++index) {
            const QDate day = week.at(index);
            const QRectF frame(index * column, top, column, cell);
            const bool isToday = day == m_today;
            const bool inMonth = day.month() == m_today.month() && day.year() == m_today.year();
            if (isToday) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Ink::today());
                // The disc is as wide as the row is high and sits in the middle of its column: in
                // a column of 20 with a row of 15.5 it starts 2.25 in.
                QRectF disc(0, 0, cell, cell);
                disc.moveCenter(frame.center());
                painter.drawEllipse(disc);
            }
            const QColor ink = isToday ? Ink::black(0.85) : inMonth ? Ink::white(0.95) : Ink::white(0.32);
            (isToday ? monthTodayStyle : monthDayStyle)
                .drawLine(painter, frame, L("%lld", qint64(day.day())), ink);
        }
        top += cell;
    }
    paintFocusOutline(painter, *this, QRectF(rect()), TileShape::rounded(monthFocusRadius));
}

}  // namespace kelto
