/*
 * Turns days, times and events into the strings the calendar views show. Every function that
 * writes text for a locale fetches it anew, so nothing is kept between calls. Both clock functions
 * start from one pattern without seconds, which clockTime then rewrites for the 24-hour clock.
 */
#include "ui/widgets/calendar/CalendarText.h"

#include "core/Localization.h"

#include <QLocale>
#include <QRegularExpression>

namespace kelto::CalendarText {

namespace {

// The locale's short time form without its seconds (the C locale's has them).
QString shortTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[:.]ss")));
    return format;
}

}  // namespace

QString shortTime(const QDateTime& moment) {
    const QLocale locale = Localization::locale();
    return locale.toString(moment.toLocalTime().time(), shortTimeFormat(locale));
}

// The short form with the day half taken out and the hours made two-digit
// hours of the 24-hour clock.
QString clockTime(const QDateTime& moment) {
    const QLocale locale = Localization::locale();
    QString format = shortTimeFormat(locale);
    // Takes the day half with the spaces around it, since a format with AP counts hours to 12:
    // "h:mm AP" becomes "h:mm" here and "HH:mm" on the next line, so five past three in the
    // afternoon reads 15:05.
    format.remove(QRegularExpression(QStringLiteral("\\s*[aA][pP]?\\s*")));
    format.replace(QRegularExpression(QStringLiteral("[hH]+")), QStringLiteral("HH"));
    format = format.trimmed();
    // A pattern without two-digit minutes is given up for a fixed one.
    if (!format.contains(QStringLiteral("mm")))
        format = QStringLiteral("HH:mm");
    return locale.toString(moment.toLocalTime().time(), format);
}

QString shortWeekday(const QDate& day) { return Localization::locale().dayName(day.dayOfWeek(), QLocale::ShortFormat); }

QString longWeekday(const QDate& day) { return Localization::locale().dayName(day.dayOfWeek(), QLocale::LongFormat); }

QString monthAndYear(const QDate& day) {
    const QLocale locale = Localization::locale();
    // The standalone name is the form for a month without its day, which some languages inflect
    // differently. QString::number keeps the year free of group separators.
    return locale.standaloneMonthName(day.month(), QLocale::LongFormat) + QChar(u' ') + QString::number(day.year());
}

QString longDate(const QDate& day) { return Localization::locale().toString(day, QLocale::LongFormat); }

QDate localDay(const QDateTime& moment) { return moment.toLocalTime().date(); }

bool hasStarted(const NotchCalendar::Event& event, const QDateTime& now) { return event.start <= now; }

bool isRunning(const NotchCalendar::Event& event, const QDateTime& now) {
    // The end is exclusive: an event from 10:00 to 11:00 runs at 10:00 but not at 11:00, and one
    // whose start equals its end never runs.
    return event.start <= now && now < event.end;
}

QString when(const NotchCalendar::Event& event, const QDateTime& now, OtherAllDay otherAllDay) {
    const QDate today = localDay(now);
    if (event.allDay) {
        // One that began on an earlier day and runs on is today's too.
        if (localDay(event.start) <= today)
            return L("ganztägig");
        return otherAllDay == OtherAllDay::Tomorrow ? L("morgen") : L("morgen · ganztägig");
    }
    if (isRunning(event, now))
        return L("läuft · bis ") + shortTime(event.end);
    // An event of today that is already over also lands here and reads as its start time.
    if (localDay(event.start) == today)
        return shortTime(event.start);
    // The day is not checked, so callers must pass only events of today or tomorrow.
    return L("morgen ") + shortTime(event.start);
}

}  // namespace kelto::CalendarText
