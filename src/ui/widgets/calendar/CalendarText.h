#pragma once

#include "model/widgetdata/NotchCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kelto {

// How the calendar views write days, times and when an event happens, in the
// interface language's locale. Days are the days of the local time zone as
// it is when asked, so a change of zone shows at the next drawing.
namespace CalendarText {

// The time of day in the locale's short form, without seconds.
QString shortTime(const QDateTime& moment);
// The time of day on the 24-hour clock with two-digit hours, in the
// locale's order and with its separator.
QString clockTime(const QDateTime& moment);
// The abbreviated and the full weekday name.
QString shortWeekday(const QDate& day);
QString longWeekday(const QDate& day);
// The full month name and the year ("Dezember 2026").
QString monthAndYear(const QDate& day);
// The complete date without time (weekday, day, month and year).
QString longDate(const QDate& day);

// The local day of `moment`.
QDate localDay(const QDateTime& moment);
// Whether the event has begun at `now` (also after its end).
bool hasStarted(const NotchCalendar::Event& event, const QDateTime& now);
// Whether it has begun and not yet ended.
bool isRunning(const NotchCalendar::Event& event, const QDateTime& now);

// What an all-day event of another day than today reads: the small faces
// say only "morgen", the list "morgen · ganztägig".
enum class OtherAllDay { Tomorrow, TomorrowAllDay };

// When the event happens, seen at `now`: "ganztägig" for an all-day event
// that has begun (one of tomorrow reads as `otherAllDay` says), "läuft ·
// bis" and the end while it runs, its start time today, else "morgen" and
// the start time.
QString when(const NotchCalendar::Event& event, const QDateTime& now, OtherAllDay otherAllDay);

}  // namespace CalendarText
}  // namespace kelto
