/*
 * Checks how the time between now and a due moment becomes a count of one calendar unit and then a
 * German phrase. Each data row gives both moments, the expected signed count and the expected
 * text, and a single test body runs all three functions on it. The rows sit mostly just past or
 * just short of a unit's edge, where rounding would show.
 */
#include "core/Localization.h"
#include "support/TestRegistry.h"
#include "ui/widgets/reminders/ReminderDueText.h"

#include <QTest>

using namespace kelto;
using ReminderDueText::Difference;
using DueUnit = ReminderDueText::Unit;

class ReminderDueTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The largest whole calendar unit decides, in local time; the names of
    // the nearest days, weeks, months and years stand for "in 1" and "vor 1".
    void saysTheLargestWholeUnit_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("due");
        // The count is signed: positive for a due moment ahead, negative for one gone by.
        QTest::addColumn<Difference>("difference");
        QTest::addColumn<QString>("text");

        const QDateTime now(QDate(2026, 3, 10), QTime(9, 0));
        // Nothing lies between the two, so the count is 0, and the body also expects this not to
        // be overdue.
        QTest::newRow("same moment") << now << now << Difference{DueUnit::Second, 0} << L("jetzt");
        QTest::newRow("in 40 s") << now << now.addSecs(40) << Difference{DueUnit::Second, 40}
                                 << L("in %lld Sekunden", 40);
        // 61 seconds are one whole minute and a rest that is dropped, giving -1. The text takes
        // the count without its sign, as "vor" already says it is past.
        QTest::newRow("a minute ago") << now << now.addSecs(-61) << Difference{DueUnit::Minute, -1}
                                      << L("vor %lld Minuten", 1);
        // Tomorrow morning seen from the evening before is hours away.
        QTest::newRow("16 hours") << now << now.addSecs(16 * 3600) << Difference{DueUnit::Hour, 16}
                                  << L("in %lld Stunden", 16);
        // 36 hours end at 21:00 on 11 March: one whole day, with the half dropped rather than
        // rounded up to 2.
        QTest::newRow("a day and a half") << now << now.addSecs(36 * 3600) << Difference{DueUnit::Day, 1}
                                          << L("morgen");
        QTest::newRow("two days ago") << now << now.addDays(-2) << Difference{DueUnit::Day, -2} << L("vorgestern");
        QTest::newRow("in five days") << now << now.addDays(5) << Difference{DueUnit::Day, 5} << L("in %lld Tagen", 5);
        // One day more than a week, so weeks take over from days here.
        QTest::newRow("in eight days") << now << now.addDays(8) << Difference{DueUnit::Week, 1} << L("nächste Woche");
        // 22 days are three weeks and a day; the count is cut towards zero to -3.
        QTest::newRow("three weeks ago") << now << now.addDays(-22) << Difference{DueUnit::Week, -3}
                                         << L("vor %lld Wochen", 3);
        // A month from the end of January ends with February.
        QTest::newRow("month end") << QDateTime(QDate(2026, 1, 31), QTime(9, 0))
                                   << QDateTime(QDate(2026, 2, 28), QTime(9, 0)) << Difference{DueUnit::Month, 1}
                                   << L("nächsten Monat");
        QTest::newRow("next month") << now << now.addMonths(1).addDays(3) << Difference{DueUnit::Month, 1}
                                    << L("nächsten Monat");
        // 14 months back is 10 January 2025: one whole year, and the two further months are
        // dropped.
        QTest::newRow("a year and more ago") << now << now.addMonths(-14) << Difference{DueUnit::Year, -1}
                                             << L("letztes Jahr");
        QTest::newRow("in three years") << now << now.addYears(3) << Difference{DueUnit::Year, 3}
                                        << L("in %lld Jahren", 3);
        // A year from 29 February 2028 ends on 28 February 2029 at 09:00. The due moment is an
        // hour short of that, so only 11 months are whole.
        QTest::newRow("leap day to a year on") << QDateTime(QDate(2028, 2, 29), QTime(9, 0))
                                               << QDateTime(QDate(2029, 2, 28), QTime(8, 0))
                                               << Difference{DueUnit::Month, 11} << L("in %lld Monaten", 11);
    }

    void saysTheLargestWholeUnit() {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, due);
        QFETCH(Difference, difference);
        QFETCH(QString, text);
        // The two functions take their moments in opposite order. Both are QDateTime, so a swap
        // would compile and merely turn the sign.
        QCOMPARE(ReminderDueText::between(now, due), difference);
        QCOMPARE(ReminderDueText::relative(due, now), text);
        QCOMPARE(ReminderDueText::isOverdue(due, now), due < now);
    }
};

KELTO_TEST(ReminderDueTextTest)
#include "ReminderDueTextTest.moc"
