/*
 * Paints one date as three stacked lines and opens the calendar application on a click. The date
 * is the only state: the constructor and setDate store it and call follow, which renews the
 * accessible name and asks for a repaint. Painting then works from top to bottom, moving a running
 * offset down by the height of each line.
 */
#include "ui/widgets/calendar/CalendarToday.h"

#include "core/Localization.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Radius.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"
#include "ui/widgets/calendar/CalendarContext.h"
#include "ui/widgets/calendar/CalendarActions.h"
#include "ui/widgets/calendar/CalendarText.h"
#include "ui/widgets/calendar/FocusOutline.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal todayFocusRadius = Radius::small;
constexpr TextStyle todayWeekdayStyle = TextRole::footnote.withWeight(QFont::Bold).withMinimumScale(0.8);
constexpr qreal todayWeekdayKerning = 0.4;
constexpr TextStyle todayDayStyle =
    TextRole::todayDayNumber.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.7);
constexpr TextStyle todayWeekStyle = TextRole::footnote.withWeight(QFont::DemiBold).withMonospacedDigits();
constexpr TextStyle todayMonthStyle = SizeInk::detail.withMinimumScale(0.8);

}  // namespace

CalendarToday::CalendarToday(const CalendarContext& context, QDate date, QWidget* parent)
    : QAbstractButton(parent), m_date(date) {
    FullKeyboardAccess::follow(*this);
    // The lambda holds its own copy of the context, as the class keeps none.
    connect(this, &QAbstractButton::clicked, this,
            [context] { CalendarActions::openCalendarApplication(context); });
    follow();
}

void CalendarToday::setDate(QDate date) {
    if (date == m_date)
        return;
    m_date = date;
    follow();
}

// The year the week belongs to is not reported: 1 January 2027 gives 53, the last week of 2026.
int CalendarToday::isoWeek(QDate date) { return date.weekNumber(); }

void CalendarToday::follow() {
    setAccessibleName(L("Heute, %@, Kalenderwoche %lld", CalendarText::longDate(m_date), qint64(isoWeek(m_date))));
    update();
}

// The whole rectangle takes clicks, the empty space beside the text included.
bool CalendarToday::hitButton(const QPoint& position) const { return rect().contains(position); }

void CalendarToday::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal full = width();
    qreal top = kTopPadding;

    const QString weekday = CalendarText::longWeekday(m_date).toUpper();
    const qreal weekdayLine = todayWeekdayStyle.lineHeight(*this);
    // The fitting scale is found before the letter spacing is set, and the spacing widens the text
    // by 0.4 a character. Eliding below measures with the spaced font and so catches what no
    // longer fits.
    QFont weekdayFont = todayWeekdayStyle.font(*this, todayWeekdayStyle.fittingScale(weekday, full, *this));
    weekdayFont.setLetterSpacing(QFont::AbsoluteSpacing, todayWeekdayKerning);
    painter.setFont(weekdayFont);
    painter.setPen(SizeInk::red());
    painter.drawText(QRectF(0, top, full, weekdayLine), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(weekdayFont, this).elidedText(weekday, Qt::ElideRight, full));
    top += weekdayLine;

    // The week keeps its width; the day number shrinks to make room.
    const QString week = L("KW %lld", qint64(isoWeek(m_date)));
    const qreal weekWidth = std::ceil(todayWeekStyle.lineWidth(week, *this));
    const QString day = L("%lld", qint64(m_date.day()));
    // Never negative, even when the week and the gap alone are wider than the widget.
    const qreal dayRoom = std::max<qreal>(full - weekWidth - kDaySpacing, 0);
    qreal dayScale = todayDayStyle.fittingScale(day, dayRoom, *this);
    // A face wider than the design's shrinks the number further rather than
    // running it into the week.
    const qreal shrunkWidth = QFontMetricsF(todayDayStyle.font(*this, dayScale), this).horizontalAdvance(day);
    // With 30 of room and a number 40 wide, the scale is multiplied by 0.75, which may take it
    // below the style's minimum of 0.7. A width of 0 is left out because it would be the divisor.
    if (shrunkWidth > dayRoom && shrunkWidth > 0)
        dayScale *= dayRoom / shrunkWidth;
    const QFont dayFont = todayDayStyle.font(*this, dayScale);
    const QFontMetricsF dayMetrics(dayFont, this);
    const qreal dayWidth = dayMetrics.horizontalAdvance(day);
    // Drawing at a point places the baseline there, so the large number and the small week stand
    // on one line despite their different fonts.
    const qreal baseline = top + dayMetrics.ascent();
    painter.setFont(dayFont);
    painter.setPen(SizeInk::primary());
    painter.drawText(QPointF(0, baseline), day);
    painter.setFont(todayWeekStyle.font(*this));
    painter.setPen(SizeInk::secondary());
    painter.drawText(QPointF(dayWidth + kDaySpacing, baseline), week);
    // The height is that of the scaled font, so a shrunken number draws the month line up with it.
    top += dayMetrics.height();

    todayMonthStyle.drawLine(painter, QRectF(0, top, full, todayMonthStyle.lineHeight(*this)),
                             CalendarText::monthAndYear(m_date), SizeInk::secondary(),
                             Qt::AlignLeft | Qt::AlignVCenter);
    // Painted last so that the ring lies over the text.
    paintFocusOutline(painter, *this, QRectF(rect()), TileShape::rounded(todayFocusRadius));
}

}  // namespace kelto
