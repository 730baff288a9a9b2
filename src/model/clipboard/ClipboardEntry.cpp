#include "model/clipboard/ClipboardEntry.h"

#include "core/Localization.h"

namespace kelto {

namespace {
QString dayAndMonth(const QDate& date, const QDate& today) {
    QString text = QString::number(date.day()) % u'.' % QString::number(date.month()) % u'.';
    if (date.year() != today.year())
        text += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    return text;
}
}  // namespace

QString ClipboardEntry::age(const QDateTime& date, const QDateTime& now) {
    constexpr qint64 secondsPerMinute = 60;
    constexpr qint64 secondsPerHour = 60 * secondsPerMinute;
    constexpr qint64 secondsPerDay = 24 * secondsPerHour;
    constexpr qint64 daysPerWeek = 7;
    const qint64 seconds = date.secsTo(now);
    if (seconds < secondsPerMinute)
        return L("gerade eben");
    if (seconds < secondsPerHour)
        return L("vor %lld Min.", seconds / secondsPerMinute);
    if (seconds < secondsPerDay)
        return L("vor %lld Std.", seconds / secondsPerHour);
    const QDate day = date.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    const qint64 days = day.daysTo(today);
    if (days <= 1)
        return L("gestern");
    if (days < daysPerWeek)
        return L("vor %lld Tagen", days);
    return dayAndMonth(day, today);
}

}  // namespace kelto
