/*
 * Measures the gap between now and a due date in calendar steps and puts the largest one into
 * words. `relative` chains the two halves: `between` takes off whole years, then months, then
 * days, each from where the last one ended, and leaves the rest in seconds; `text` picks the
 * phrase for the one unit that came back. Only the sign of the count tells future from past
 * between them.
 */
#include "ui/widgets/reminders/ReminderDueText.h"

#include "core/Localization.h"

#include <algorithm>
#include <cstdlib>

namespace kelto::ReminderDueText {

namespace {

constexpr qint64 dueDaysPerWeek = 7;
constexpr qint64 dueSecondsPerMinute = 60;
constexpr qint64 dueSecondsPerHour = 3600;

// Whether `moment` has not gone past `end` in the direction of travel.
bool dueNotPast(const QDateTime& moment, const QDateTime& end, int sign) {
    return sign > 0 ? moment <= end : moment >= end;
}

// The whole steps of `step` (years, months or days) from `from` towards
// `to`, never past it: starts from the calendar's guess and steps back
// while the guess overshoots (a month's last days, a leap day).
template <class Step>
qint64 dueWholeSteps(const QDateTime& from, const QDateTime& to, int sign, qint64 guess, Step step) {
    // The loop below only counts down, so a guess must not be too low; a negative one is lifted to
    // 0.
    qint64 steps = std::max<qint64>(guess, 0);
    while (steps > 0 && !dueNotPast(step(from, sign * steps), to, sign))
        --steps;
    return steps;
}

}  // namespace

Difference between(const QDateTime& now, const QDateTime& due) {
    // Both in local time, so that a day added across a clock change keeps its wall-clock time
    // instead of being 24 hours.
    const QDateTime from = now.toLocalTime();
    const QDateTime to = due.toLocalTime();
    const int sign = to >= from ? 1 : -1;

    const auto addYears = [](const QDateTime& at, qint64 n) { return at.addYears(int(n)); };
    // From 31 December 10:00 to 1 January 09:00 the guesses are 1 year, 1 month and 1 day; each
    // overshoots and drops to 0, which leaves 82800 seconds: 23 hours.
    const qint64 years = dueWholeSteps(from, to, sign, sign * (to.date().year() - from.date().year()), addYears);
    const QDateTime afterYears = addYears(from, sign * years);

    const auto addMonths = [](const QDateTime& at, qint64 n) { return at.addMonths(int(n)); };
    const qint64 monthGuess = sign * (qint64(to.date().year() - afterYears.date().year()) * 12 + to.date().month() -
                                      afterYears.date().month());
    const qint64 months = dueWholeSteps(afterYears, to, sign, monthGuess, addMonths);
    const QDateTime afterMonths = addMonths(afterYears, sign * months);

    const auto addDays = [](const QDateTime& at, qint64 n) { return at.addDays(n); };
    const qint64 days = dueWholeSteps(afterMonths, to, sign, sign * afterMonths.date().daysTo(to.date()), addDays);
    // Absolute because secsTo is negative for a past due date; withSign puts the direction back.
    const qint64 seconds = std::llabs(addDays(afterMonths, sign * days).secsTo(to));

    const auto withSign = [sign](qint64 count) { return sign * count; };
    if (years)
        return {Unit::Year, withSign(years)};
    if (months)
        return {Unit::Month, withSign(months)};
    // The division drops the rest: 13 days are 1 week.
    if (days >= dueDaysPerWeek)
        return {Unit::Week, withSign(days / dueDaysPerWeek)};
    if (days)
        return {Unit::Day, withSign(days)};
    if (seconds >= dueSecondsPerHour)
        return {Unit::Hour, withSign(seconds / dueSecondsPerHour)};
    if (seconds >= dueSecondsPerMinute)
        return {Unit::Minute, withSign(seconds / dueSecondsPerMinute)};
    return {Unit::Second, withSign(seconds)};
}

QString text(const Difference& difference) {
    const qint64 n = std::llabs(difference.count);
    // A count of 0 is not ahead, so Second tests for it before choosing a side.
    const bool ahead = difference.count > 0;
    switch (difference.unit) {
    case Unit::Year:
        if (n == 1)
            return ahead ? L("nächstes Jahr") : L("letztes Jahr");
        return ahead ? L("in %lld Jahren", n) : L("vor %lld Jahren", n);
    case Unit::Month:
        if (n == 1)
            return ahead ? L("nächsten Monat") : L("letzten Monat");
        return ahead ? L("in %lld Monaten", n) : L("vor %lld Monaten", n);
    case Unit::Week:
        if (n == 1)
            return ahead ? L("nächste Woche") : L("letzte Woche");
        return ahead ? L("in %lld Wochen", n) : L("vor %lld Wochen", n);
    case Unit::Day:
        if (n == 1)
            return ahead ? L("morgen") : L("gestern");
        if (n == 2)
            return ahead ? L("übermorgen") : L("vorgestern");
        return ahead ? L("in %lld Tagen", n) : L("vor %lld Tagen", n);
    case Unit::Hour: return ahead ? L("in %lld Stunden", n) : L("vor %lld Stunden", n);
    case Unit::Minute: return ahead ? L("in %lld Minuten", n) : L("vor %lld Minuten", n);
    case Unit::Second:
        if (n == 0)
            return L("jetzt");
        return ahead ? L("in %lld Sekunden", n) : L("vor %lld Sekunden", n);
    }
    return {};
}

// The arguments turn round here: `between` takes now first, and swapping them would make a future
// date read as past.
QString relative(const QDateTime& due, const QDateTime& now) { return text(between(now, due)); }

// A reminder due at exactly `now` is not overdue yet.
bool isOverdue(const QDateTime& due, const QDateTime& now) { return due < now; }

}  // namespace kelto::ReminderDueText
