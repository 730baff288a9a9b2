#include "model/clipboard/ClipboardEntry.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

}  // namespace

class ClipboardEntryAgeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Under a day it counts seconds; beyond it counts calendar days, so a
    // date late on the day before yesterday is two days ago even when
    // fewer than 48 hours passed.
    void age_data() {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        const QDateTime noon = local(2026, 3, 10, 12);
        QTest::newRow("59 s") << noon.addSecs(-59) << noon << QStringLiteral("gerade eben");
        QTest::newRow("in the future") << noon.addSecs(300) << noon << QStringLiteral("gerade eben");
        QTest::newRow("60 s") << noon.addSecs(-60) << noon << QStringLiteral("vor 1 Min.");
        QTest::newRow("just under an hour") << noon.addSecs(-3599) << noon << QStringLiteral("vor 59 Min.");
        QTest::newRow("an hour") << noon.addSecs(-3600) << noon << QStringLiteral("vor 1 Std.");
        QTest::newRow("across midnight, under a day")
            << local(2026, 3, 9, 23) << local(2026, 3, 10, 0, 30) << QStringLiteral("vor 1 Std.");
        QTest::newRow("a day") << noon.addDays(-1) << noon << QStringLiteral("gestern");
        QTest::newRow("35 hours, two calendar days")
            << local(2026, 3, 8, 23) << local(2026, 3, 10, 10) << QStringLiteral("vor 2 Tagen");
        QTest::newRow("six days") << noon.addDays(-6) << noon << QStringLiteral("vor 6 Tagen");
        QTest::newRow("a week: day and month") << noon.addDays(-7) << noon << QStringLiteral("3.3.");
        QTest::newRow("another year") << local(2025, 12, 31, 9) << noon << QStringLiteral("31.12.25");
        QTest::newRow("a year ending in 0x") << local(2009, 1, 5, 9) << noon << QStringLiteral("5.1.09");
    }
    void age() {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, now);
        QTEST(ClipboardEntry::age(date, now), "text");
    }
};

KELTO_TEST(ClipboardEntryAgeTest)
#include "ClipboardEntryAgeTest.moc"
