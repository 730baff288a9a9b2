#pragma once

#include <QDateTime>
#include <QString>

namespace kelto {

// The due date of a reminder said relative to now, in words: the largest
// calendar unit in which the two moments differ (years, months, weeks,
// days, hours, minutes, seconds, counted in local time), named where the
// language has a name for it ("morgen", "gestern", "nächste Woche").
namespace ReminderDueText {

enum class Unit { Year, Month, Week, Day, Hour, Minute, Second };

// The largest unit of the whole calendar units from `now` to `due`, and how
// many of it (negative when `due` lies before `now`; 0 seconds when they
// are the same moment).
struct Difference {
    Unit unit = Unit::Second;
    qint64 count = 0;

    bool operator==(const Difference&) const = default;
};
Difference between(const QDateTime& now, const QDateTime& due);

// The localised text of a difference ("in %lld Tagen", "übermorgen").
QString text(const Difference& difference);
QString relative(const QDateTime& due, const QDateTime& now);

// Whether `due` lies before `now`: such a reminder is overdue.
bool isOverdue(const QDateTime& due, const QDateTime& now);

}  // namespace ReminderDueText
}  // namespace kelto
