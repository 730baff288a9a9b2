/*
 * Converts between QDateTime and numeric timestamps or ISO 8601 text, with every result in UTC.
 * The numeric readers share one range check. Text parsing hands a single Scanner through date,
 * separator, time and zone in that order, each step starting where the last one stopped. A step
 * that fails yields an empty optional, which ends the whole parse without a partial result.
 */
#include "core/Dates.h"

#include <cmath>

namespace kelto::Dates {

namespace {

// Milliseconds that QDateTime handles comfortably (about ±290 000 years).
constexpr double maximumMilliseconds = 9.0e15;

std::optional<QDateTime> fromUnixMilliseconds(double milliseconds) {
    // Must come before the rounding, since llround has no defined result for NaN, infinity or
    // values too large for its type.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > maximumMilliseconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(std::llround(milliseconds), Qt::UTC);
}

// Reads fixed-width decimal fields from the front of a text.
class Scanner {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    // Takes exactly `count` ASCII digits, so "7" fails where two are wanted and "07" gives 7. The
    // position moves only on success.
    std::optional<int> digits(int count) {
        if (m_pos + count > m_text.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char16_t c = m_text[m_pos + i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c - u'0');
        }
        m_pos += count;
        return value;
    }

    // Takes one character if it is among `choices`; otherwise the position stays, which lets
    // callers use it for optional parts.
    bool consume(QStringView choices) {
        if (atEnd() || !choices.contains(m_text[m_pos]))
            return false;
        ++m_pos;
        return true;
    }

    // One or more fraction digits as milliseconds; digits past the third are
    // read and dropped.
    std::optional<int> fractionMilliseconds() {
        int milliseconds = 0;
        int count = 0;
        while (!atEnd() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
            if (count < 3)
                milliseconds = milliseconds * 10 + (m_text[m_pos].unicode() - u'0');
            ++count;
            ++m_pos;
        }
        if (count == 0)
            return std::nullopt;
        // Scales short fractions up: "5" means 500 ms and "25" means 250 ms, while "1239" has
        // already been cut to 123.
        for (int i = count; i < 3; ++i)
            milliseconds *= 10;
        return milliseconds;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // Needs a character to be left, so callers check atEnd() first.
    QChar peek() const { return m_text[m_pos]; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Z, z, +hh:mm, +hhmm or +hh, as seconds east of UTC.
std::optional<int> zoneOffset(Scanner& scan) {
    if (scan.consume(u"Zz"))
        return 0;
    if (scan.atEnd())
        return std::nullopt;
    // Looks at the sign without taking it. Any other character passes as +1 here but is turned
    // away by the consume() that follows.
    const int sign = scan.peek() == u'-' ? -1 : 1;
    if (!scan.consume(u"+-"))
        return std::nullopt;
    const std::optional<int> hours = scan.digits(2);
    if (!hours || *hours > 23)
        return std::nullopt;
    int minutes = 0;
    // Hours may stand alone only at the end of the text; whatever follows them must be two minute
    // digits, with or without a colon.
    if (!scan.atEnd()) {
        scan.consume(u":");
        const std::optional<int> parsed = scan.digits(2);
        if (!parsed || *parsed > 59)
            return std::nullopt;
        minutes = *parsed;
    }
    // The sign covers the minutes too: "-05:30" gives -(18000 + 1800) = -19800.
    return sign * (*hours * 3600 + minutes * 60);
}

std::optional<QDate> datePart(Scanner& scan) {
    const std::optional<int> year = scan.digits(4);
    if (!year || !scan.consume(u"-"))
        return std::nullopt;
    const std::optional<int> month = scan.digits(2);
    if (!month || !scan.consume(u"-"))
        return std::nullopt;
    const std::optional<int> day = scan.digits(2);
    if (!day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // Field widths alone would let 2023-02-29 through; the calendar check rejects it.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QTime> timePart(Scanner& scan) {
    const std::optional<int> hour = scan.digits(2);
    if (!hour || !scan.consume(u":"))
        return std::nullopt;
    const std::optional<int> minute = scan.digits(2);
    if (!minute || !scan.consume(u":"))
        return std::nullopt;
    std::optional<int> second = scan.digits(2);
    if (!second)
        return std::nullopt;
    int milliseconds = 0;
    if (scan.consume(u".")) {
        const std::optional<int> fraction = scan.fractionMilliseconds();
        if (!fraction)
            return std::nullopt;
        milliseconds = *fraction;
    }
    // QTime has no second 60, so a leap second becomes the last millisecond of its minute,
    // whatever its fraction: 23:59:60.5 reads as 23:59:59.999. A second of 61 or more stays as it
    // is and fails the validity check.
    if (*second == 60) {
        second = 59;
        milliseconds = 999;
    }
    const QTime time(*hour, *minute, *second, milliseconds);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

}  // namespace

std::optional<QDateTime> fromReferenceSeconds(double seconds) {
    return fromUnixMilliseconds(seconds * 1000.0 + double(referenceDateOffset) * 1000.0);
}

double toReferenceSeconds(const QDateTime& time) {
    return double(time.toMSecsSinceEpoch()) / 1000.0 - double(referenceDateOffset);
}

std::optional<QDateTime> fromUnixSeconds(const QJsonValue& value) {
    // A number held as a JSON string is not converted; it gives no date.
    if (!value.isDouble())
        return std::nullopt;
    return fromUnixMilliseconds(value.toDouble() * 1000.0);
}

std::optional<QDateTime> parseIso8601(QStringView text) {
    Scanner scan(text);
    const std::optional<QDate> date = datePart(scan);
    if (!date || !scan.consume(u"Tt "))
        return std::nullopt;
    const std::optional<QTime> time = timePart(scan);
    if (!time)
        return std::nullopt;
    const std::optional<int> offset = zoneOffset(scan);
    // The zone is required and nothing may follow it, not even a space.
    if (!offset || !scan.atEnd())
        return std::nullopt;
    // Local time is ahead of UTC by the offset, so it is subtracted: 12:00 at +02:00 becomes 10:00
    // UTC, and the date changes with it where midnight is crossed.
    return QDateTime(*date, *time, Qt::UTC).addSecs(-*offset);
}

QString formatUtc(const QDateTime& time) {
    if (!time.isValid())
        return QString();
    const QDateTime utc = time.toUTC();
    // Rebuilt from whole seconds, so a fraction is dropped rather than rounded: 12:00:00.999
    // prints as 12:00:00 with a closing Z.
    return QDateTime(utc.date(), QTime(utc.time().hour(), utc.time().minute(), utc.time().second()), Qt::UTC)
        .toString(Qt::ISODate);
}

}  // namespace kelto::Dates
