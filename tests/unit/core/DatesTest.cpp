/*
 * Checks the Dates conversions between QDateTime and three outside forms: seconds counted from
 * 2001, Unix seconds held in JSON, and ISO 8601 text. Most tests are tables whose expected results
 * are milliseconds since 1970, and they share two helpers: one computes an expected instant from
 * calendar fields, the other flattens an optional time into a number, with negative codes for
 * "none" and "not UTC". Conversions back to seconds and to text are checked for their handling of
 * offsets and fractions.
 */
#include "core/Dates.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// Builds the expected instant through Qt's own calendar, so the tables stay readable and do not
// depend on the functions under test.
qint64 utcMilliseconds(int year, int month, int day, int hour, int minute, int second, int milliseconds = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, milliseconds), Qt::UTC)
        .toMSecsSinceEpoch();
}

// Milliseconds since 1970, or -1 for none; every time read must be in UTC.
qint64 milliseconds(const std::optional<QDateTime>& time) {
    if (!time)
        return -1;
    // A time in another zone gives -2, a value no row expects, so a correct instant still fails
    // when its time spec is wrong. Because -1 means "none", no row can ask for the instant one
    // millisecond before 1970.
    if (time->timeSpec() != Qt::UTC)
        return -2;
    return time->toMSecsSinceEpoch();
}

}  // namespace

class DatesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void referenceSecondsCountFrom2001_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("reference date") << 0.0 << utcMilliseconds(2001, 1, 1, 0, 0, 0);
        QTest::newRow("fraction") << 0.25 << utcMilliseconds(2001, 1, 1, 0, 0, 0, 250);
        // One and a half seconds before midnight is 23:59:58.500 of the previous day: the fraction
        // has to count backwards along with the whole seconds.
        QTest::newRow("before 2001") << -1.5 << utcMilliseconds(2000, 12, 31, 23, 59, 58, 500);
        QTest::newRow("the epoch") << -978307200.0 << qint64(0);
        // The 978307200 seconds from 1970 to 2001 are added before scaling to milliseconds. The
        // fraction .125 is an eighth, which a double holds exactly, so the conversion back can be
        // compared without a tolerance.
        QTest::newRow("a recent time") << 760000000.125 << (760000000LL + 978307200LL) * 1000 + 125;
        QTest::newRow("infinity") << qInf() << qint64(-1);
        QTest::newRow("NaN") << qQNaN() << qint64(-1);
        // The number is finite, so a check for infinity and NaN alone would let it through; it has
        // to be refused for its size.
        QTest::newRow("beyond any calendar") << 1e300 << qint64(-1);
    }
    void referenceSecondsCountFrom2001() {
        QFETCH(double, seconds);
        QFETCH(qint64, expected);
        const std::optional<QDateTime> time = Dates::fromReferenceSeconds(seconds);
        QCOMPARE(milliseconds(time), expected);
        // Refused rows have no time to convert back. For the others the round trip must return the
        // very number that went in.
        if (time)
            QCOMPARE(Dates::toReferenceSeconds(*time), seconds);
    }

    void toReferenceSecondsIgnoresTheZone() {
        // Half a second past one o'clock at one hour ahead of UTC is 00:00:00.500 UTC, hence 0.5;
        // using the local clock time would give 3600.5.
        const QDateTime berlin(QDate(2001, 1, 1), QTime(1, 0, 0, 500), Qt::OffsetFromUTC, 3600);
        QCOMPARE(Dates::toReferenceSeconds(berlin), 0.5);
    }

    void unixSecondsComeOnlyFromNumbers_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("integer") << QJsonValue(1700000000) << qint64(1700000000000);
        QTest::newRow("fraction") << QJsonValue(1.5) << qint64(1500);
        QTest::newRow("negative") << QJsonValue(-86400) << qint64(-86400000);
        // Text is refused even when it reads as a number or a valid date, and a bool does not
        // count as 1. Only JSON numbers that are finite give a time.
        QTest::newRow("numeric text") << QJsonValue("1700000000") << qint64(-1);
        QTest::newRow("ISO text") << QJsonValue("2025-03-01T12:00:00Z") << qint64(-1);
        QTest::newRow("bool") << QJsonValue(true) << qint64(-1);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(-1);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(-1);
        QTest::newRow("infinity") << QJsonValue(qInf()) << qint64(-1);
    }
    void unixSecondsComeOnlyFromNumbers() {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, expected);
        QCOMPARE(milliseconds(Dates::fromUnixSeconds(value)), expected);
    }

    void parseIso8601_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");  // -1: refused
        const qint64 noon = utcMilliseconds(2025, 3, 1, 12, 0, 0);
        QTest::newRow("Z") << "2025-03-01T12:00:00Z" << noon;
        QTest::newRow("lower-case t and z") << "2025-03-01t12:00:00z" << noon;
        QTest::newRow("blank separator") << "2025-03-01 12:00:00Z" << noon;
        // Noon at +01:00 is 11:00 UTC, so the offset of 3600000 ms is subtracted and the 250 ms
        // fraction added.
        QTest::newRow("fraction and offset") << "2025-03-01T12:00:00.250+01:00" << noon - 3600000 + 250;
        QTest::newRow("one fraction digit") << "2025-03-01T12:00:00.1Z" << noon + 100;
        QTest::newRow("nine fraction digits are cut") << "2025-03-01T12:00:00.123456789Z" << noon + 123;
        QTest::newRow("fraction never rounds up") << "2025-03-01T12:00:00.9999Z" << noon + 999;
        // Five and a half hours are 19800000 ms. A zone ahead of UTC is subtracted and one behind
        // is added, as the next row does with eight hours.
        QTest::newRow("offset without colon") << "2025-03-01T12:00:00+0530" << noon - 19800000;
        QTest::newRow("offset of hours only") << "2025-03-01T12:00:00-08" << noon + 8 * 3600000;
        QTest::newRow("offset crosses the day") << "2025-03-01T23:30:00-01:00" << utcMilliseconds(2025, 3, 2, 0, 30, 0);
        QTest::newRow("leap day") << "2024-02-29T00:00:00Z" << utcMilliseconds(2024, 2, 29, 0, 0, 0);
        // QTime has no second 60, so a leap second becomes the last millisecond of second 59. Its
        // own fraction is dropped, which keeps the result inside the same day.
        QTest::newRow("leap second") << "2016-12-31T23:59:60Z" << utcMilliseconds(2016, 12, 31, 23, 59, 59, 999);
        QTest::newRow("leap second with fraction") << "2016-12-31T23:59:60.5Z"
                                                   << utcMilliseconds(2016, 12, 31, 23, 59, 59, 999);
        // From here on the rows are refused. Without a zone the text names no single instant, so
        // it is turned down rather than read as local time or UTC.
        QTest::newRow("no zone") << "2025-03-01T12:00:00" << qint64(-1);
        QTest::newRow("no zone with fraction") << "2025-03-01T12:00:00.5" << qint64(-1);
        QTest::newRow("date only") << "2025-03-01" << qint64(-1);
        QTest::newRow("no seconds") << "2025-03-01T12:00Z" << qint64(-1);
        QTest::newRow("month 13") << "2025-13-01T12:00:00Z" << qint64(-1);
        QTest::newRow("month 0") << "2025-00-01T12:00:00Z" << qint64(-1);
        QTest::newRow("April 31") << "2025-04-31T12:00:00Z" << qint64(-1);
        QTest::newRow("February 29 of a common year") << "2025-02-29T12:00:00Z" << qint64(-1);
        QTest::newRow("hour 24") << "2025-03-01T24:00:00Z" << qint64(-1);
        QTest::newRow("minute 60") << "2025-03-01T12:60:00Z" << qint64(-1);
        QTest::newRow("second 61") << "2025-03-01T12:00:61Z" << qint64(-1);
        QTest::newRow("offset hour 24") << "2025-03-01T12:00:00+24:00" << qint64(-1);
        QTest::newRow("offset minute 60") << "2025-03-01T12:00:00+01:60" << qint64(-1);
        QTest::newRow("short offset") << "2025-03-01T12:00:00+01:0" << qint64(-1);
        QTest::newRow("empty fraction") << "2025-03-01T12:00:00.Z" << qint64(-1);
        QTest::newRow("short fields") << "2025-3-1T12:00:00Z" << qint64(-1);
        QTest::newRow("other separator") << "2025-03-01_12:00:00Z" << qint64(-1);
        QTest::newRow("trailing text") << "2025-03-01T12:00:00Zx" << qint64(-1);
        QTest::newRow("trailing blank") << "2025-03-01T12:00:00Z " << qint64(-1);
        QTest::newRow("leading blank") << " 2025-03-01T12:00:00Z" << qint64(-1);
        QTest::newRow("blank before zone") << "2025-03-01T12:00:00 Z" << qint64(-1);
        // These are Arabic-Indic digits spelling 2025. Unicode classes them as decimal digits, so
        // a parser that asks QChar::isDigit would accept them.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0662\u0660\u0662\u0665-03-01T12:00:00Z") << qint64(-1);
        QTest::newRow("year 0000") << "0000-01-01T00:00:00Z" << qint64(-1);
        QTest::newRow("garbage") << "soon" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void parseIso8601() {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(milliseconds(Dates::parseIso8601(text)), expected);
    }

    void formatUtcDropsFractionAndZone() {
        // 13:00:05.750 at one hour ahead is 12:00:05 UTC once the fraction is cut; rounding would
        // have given second 6. Parsing the text again yields the cut time, and an invalid
        // QDateTime formats as a null string.
        const QDateTime local(QDate(2025, 3, 1), QTime(13, 0, 5, 750), Qt::OffsetFromUTC, 3600);
        QCOMPARE(Dates::formatUtc(local), QStringLiteral("2025-03-01T12:00:05Z"));
        QCOMPARE(milliseconds(Dates::parseIso8601(Dates::formatUtc(local))), utcMilliseconds(2025, 3, 1, 12, 0, 5));
        QCOMPARE(Dates::formatUtc(QDateTime()), QString());
    }
};

KELTO_TEST(DatesTest)
#include "DatesTest.moc"
