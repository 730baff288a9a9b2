/*
 * Checks the calculations behind the calendar views without making a view or a store: the wording
 * of an event's time, the agenda's choice, the month grid, the week number and the text contrast.
 * The functions under test get the present, date, locale or colour as an argument, so the expected
 * results do not depend on the day the tests run. Times are local unless a test says UTC, which
 * lets one test move the machine's zone and see the days shift.
 */
#include "CalendarRig.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"
#include "ui/widgets/calendar/CalendarBoard.h"
#include "ui/widgets/calendar/CalendarChip.h"
#include "ui/widgets/calendar/CalendarMonth.h"
#include "ui/widgets/calendar/CalendarText.h"
#include "ui/widgets/calendar/CalendarToday.h"

#include <QLocale>
#include <QTest>

#include <time.h>

using namespace kelto;
using OtherAllDay = CalendarText::OtherAllDay;

namespace {

const QDate rulesDay(2026, 3, 10);
// Local time `dayOffset` days from rulesDay, negative for earlier days: rulesAt(-1, 23) is 23:00
// on the evening before.
QDateTime rulesAt(int dayOffset, int hour, int minute = 0) {
    return QDateTime(rulesDay.addDays(dayOffset), QTime(hour, minute));
}

// The id fills the first two fields, and chosenIds reads it back for the expected lists. All-day
// events here end at the midnight after their last day, so a single day runs from rulesAt(1, 0) to
// rulesAt(2, 0).
NotchCalendar::Event eventAt(const QString& id, const QDateTime& start, const QDateTime& end, bool allDay = false) {
    return {id, id, start, end, allDay, QColor(Qt::blue), std::nullopt};
}

QStringList chosenIds(const QList<NotchCalendar::Event>& events) {
    QStringList result;
    for (const NotchCalendar::Event& event : events)
        result << event.id;
    return result;
}

// `count` events of the day `offset` from today, a minute apart from 13:00.
QList<NotchCalendar::Event> eventsOfDay(const QString& prefix, int offset, int count) {
    QList<NotchCalendar::Event> result;
    for (int index = 0; index < count; ++index) {
        // Even the largest count used stays inside the day: the 500th event starts 499 minutes
        // after 13:00, at 21:19, and ends at 21:49.
        const QDateTime start = rulesAt(offset, 13).addSecs(index * 60);
        result << eventAt(prefix + QString::number(index), start, start.addSecs(1800));
    }
    return result;
}

}  // namespace

// What the calendar views compute before they draw: when an event happens,
// which events the agenda keeps, the month's weeks, the ISO week and which
// calendar colours take dark text.
class CalendarRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Seen at noon of 10 March, German locale (the tests install no catalogue).
    void whenAnEventHappens_data() {
        // Both texts agree except for the all-day event of tomorrow, where the list also says that
        // it lasts all day. An event with hours shows its start before and after it runs, and its
        // end while it runs: at noon, 11:30 to 13:00 gives "bis 13:00".
        QTest::addColumn<NotchCalendar::Event>("event");
        QTest::addColumn<QString>("small");
        QTest::addColumn<QString>("list");
        QTest::newRow("later today") << eventAt("a", rulesAt(0, 14), rulesAt(0, 15)) << "14:00" << "14:00";
        QTest::newRow("running") << eventAt("a", rulesAt(0, 11, 30), rulesAt(0, 13)) << "läuft · bis 13:00"
                                 << "läuft · bis 13:00";
        QTest::newRow("ended this morning") << eventAt("a", rulesAt(0, 8), rulesAt(0, 9)) << "08:00" << "08:00";
        QTest::newRow("tomorrow") << eventAt("a", rulesAt(1, 9, 30), rulesAt(1, 10)) << "morgen 09:30" << "morgen 09:30";
        QTest::newRow("all day today") << eventAt("a", rulesAt(0, 0), rulesAt(1, 0), true) << "ganztägig" << "ganztägig";
        QTest::newRow("all day tomorrow") << eventAt("a", rulesAt(1, 0), rulesAt(2, 0), true) << "morgen"
                                          << "morgen · ganztägig";
        // Begun months ago and running on: today's too, not tomorrow's.
        QTest::newRow("all day for months") << eventAt("a", rulesAt(-70, 0), rulesAt(40, 0), true) << "ganztägig"
                                            << "ganztägig";
    }
    void whenAnEventHappens() {
        QFETCH(NotchCalendar::Event, event);
        QTEST(CalendarText::when(event, rulesAt(0, 12), OtherAllDay::Tomorrow), "small");
        QTEST(CalendarText::when(event, rulesAt(0, 12), OtherAllDay::TomorrowAllDay), "list");
    }

    // The chip's time is on the 24-hour clock with two-digit hours.
    void theChipTimeIsOnTheTwentyFourHourClock() {
        QCOMPARE(CalendarText::clockTime(rulesAt(0, 9, 5)), QStringLiteral("09:05"));
        QCOMPARE(CalendarText::clockTime(rulesAt(0, 21, 5)), QStringLiteral("21:05"));
    }

    // Days are those of the zone the machine is in when the view draws: a
    // late meeting of today is tomorrow morning's after a move east.
    void aChangeOfTimeZoneMovesTheDays() {
        // The event starts 11.5 hours after noon UTC, at 23:30, and ends at midnight. In Tokyo,
        // nine hours ahead, the same noon is 21:00 and the event starts at 08:30 on the next day.
        const QDateTime noonUtc(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
        const NotchCalendar::Event late = eventAt("late", noonUtc.addSecs(11 * 3600 + 1800), noonUtc.addSecs(12 * 3600));
        QString seen[2];
        for (const char* zone : {"UTC", "Asia/Tokyo"}) {
            const test::VariableGuard guard("TZ", QByteArray(zone));
            // Changing the variable is not enough: tzset makes the C library read TZ again before
            // the local days are worked out.
            tzset();
            seen[qstrcmp(zone, "UTC") == 0 ? 0 : 1] = CalendarText::when(late, noonUtc, OtherAllDay::Tomorrow);
            const CalendarBoard::Plan plan = CalendarBoard::plan({late}, noonUtc, CalendarBoard::kRoom);
            QCOMPARE(plan.today.size() + plan.tomorrow.size(), 1);
        }
        // The last guard is out of scope here, so the C library has to read TZ once more as it now
        // stands.
        tzset();
        QCOMPARE(seen[0], QStringLiteral("23:30"));
        QCOMPARE(seen[1], QStringLiteral("morgen 08:30"));
    }

    // Today alone may fill all five rows. Once tomorrow has events, the two days together show
    // four at most: six of tomorrow become four, one and five become one and three, and three and
    // four are cut to two each, so a full today does not crowd tomorrow out.
    void theAgendaSharesFiveRows_data() {
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("tomorrow");
        QTest::addColumn<int>("shownToday");
        QTest::addColumn<int>("shownTomorrow");
        QTest::newRow("nothing") << 0 << 0 << 0 << 0;
        QTest::newRow("seven today") << 7 << 0 << 5 << 0;
        QTest::newRow("five hundred today") << 500 << 0 << 5 << 0;
        QTest::newRow("none today, six tomorrow") << 0 << 6 << 0 << 4;
        QTest::newRow("one and one") << 1 << 1 << 1 << 1;
        QTest::newRow("one and five") << 1 << 5 << 1 << 3;
        QTest::newRow("three and four") << 3 << 4 << 2 << 2;
    }
    void theAgendaSharesFiveRows() {
        QFETCH(int, today);
        QFETCH(int, tomorrow);
        const CalendarBoard::Plan plan =
            CalendarBoard::plan(eventsOfDay("t", 0, today) + eventsOfDay("m", 1, tomorrow), rulesAt(0, 12), CalendarBoard::kRoom);
        QTEST(int(plan.today.size()), "shownToday");
        QTEST(int(plan.tomorrow.size()), "shownTomorrow");
        // The first ones are kept, in order.
        QCOMPARE(chosenIds(plan.today), chosenIds(eventsOfDay("t", 0, today)).mid(0, plan.today.size()));
    }

    // A meeting from 23:00 to 01:00 is today's at 00:30 and gone at 01:30;
    // one that ended this morning stays today's; an all-day event of
    // tomorrow is tomorrow's; events of the day after are left out.
    void theAgendaTakesRunningAndEndedEvents() {
        const NotchCalendar::Event night = eventAt("night", rulesAt(-1, 23), rulesAt(0, 1));
        const NotchCalendar::Event morning = eventAt("morning", rulesAt(0, 7), rulesAt(0, 8));
        const NotchCalendar::Event holiday = eventAt("holiday", rulesAt(1, 0), rulesAt(2, 0), true);
        const NotchCalendar::Event later = eventAt("later", rulesAt(2, 9), rulesAt(2, 10));
        const QList<NotchCalendar::Event> all{night, morning, holiday, later};
        QCOMPARE(chosenIds(CalendarBoard::plan(all, rulesAt(0, 0, 30), 5).today), QStringList({"night", "morning"}));
        // Night and morning both end on this day, but only the one that also began on it stays
        // once it is over: night began the evening before and is gone after 01:00, while morning
        // is still listed at 16:00.
        QCOMPARE(chosenIds(CalendarBoard::plan(all, rulesAt(0, 1, 30), 5).today), QStringList({"morning"}));
        const CalendarBoard::Plan afternoon = CalendarBoard::plan(all, rulesAt(0, 16), 5);
        QCOMPARE(chosenIds(afternoon.today), QStringList({"morning"}));
        QCOMPARE(chosenIds(afternoon.tomorrow), QStringList({"holiday"}));
    }

    // The rows are the days shown before the 1st plus the days of the month, divided by seven and
    // rounded up: 6 + 31 = 37 takes six weeks, while the same month seen from Sunday has no
    // leading days and takes five. January has three leading days, 34 in all, so its grid begins
    // in December of the year before.
    void theMonthHasItsWeeks_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QDate>("firstCell");
        // 28 days from a Monday.
        QTest::newRow("February 2021 from Monday") << QDate(2021, 2, 14) << int(Qt::Monday) << 4 << QDate(2021, 2, 1);
        // 31 days from a Sunday: six leading days.
        QTest::newRow("March 2026 from Monday") << QDate(2026, 3, 10) << int(Qt::Monday) << 6 << QDate(2026, 2, 23);
        QTest::newRow("March 2026 from Sunday") << QDate(2026, 3, 10) << int(Qt::Sunday) << 5 << QDate(2026, 3, 1);
        QTest::newRow("January 2026 from Monday") << QDate(2026, 1, 31) << int(Qt::Monday) << 5
                                                  << QDate(2025, 12, 29);
    }
    void theMonthHasItsWeeks() {
        QFETCH(QDate, date);
        QFETCH(int, firstDay);
        QFETCH(int, rows);
        const QList<CalendarMonth::Week> weeks = CalendarMonth::weeks(date, Qt::DayOfWeek(firstDay));
        QCOMPARE(int(weeks.size()), rows);
        QTEST(weeks.first().first(), "firstCell");
        for (const CalendarMonth::Week& week : weeks) {
            QCOMPARE(week.size(), 7);
            QCOMPARE(week.first().dayOfWeek(), firstDay);
        }
        // The day after the last cell is at most the 7th of the next month, so the last row still
        // holds a day of this month. A needless extra row would give the 8th or later.
        QCOMPARE(weeks.last().last().addDays(1).day() <= 7, true);
        QCOMPARE(CalendarMonth::cellHeight(weeks.size()),
                 rows >= 6 ? CalendarMonth::kShortCell : CalendarMonth::kTallCell);
    }

    // A null date gives an empty list, so first() and last() may be called on the weeks only after
    // a check or with a valid date.
    void aMonthWithoutADayHasNoWeeks() { QVERIFY(CalendarMonth::weeks(QDate(), Qt::Monday).isEmpty()); }

    void theLettersBeginWithTheFirstDayOfTheWeek() {
        const QStringList german = CalendarMonth::letters(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.size(), 7);
        QCOMPARE(german.first(), QLocale(QLocale::German).standaloneDayName(Qt::Monday, QLocale::NarrowFormat));
        const QStringList american = CalendarMonth::letters(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(american.first(), QLocale(QLocale::English).standaloneDayName(Qt::Sunday, QLocale::NarrowFormat));
        QCOMPARE(american.last(), QLocale(QLocale::English).standaloneDayName(Qt::Saturday, QLocale::NarrowFormat));
    }

    // An ISO week belongs to the year that holds its Thursday. Friday 1 January 2021 has its
    // Thursday in 2020 and falls in week 53; Monday 30 December 2024 has its Thursday in 2025 and
    // is already in week 1.
    void theWeekIsTheIsoWeek_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        QTest::newRow("1 January 2021, a Friday") << QDate(2021, 1, 1) << 53;
        QTest::newRow("1 January 2023, a Sunday") << QDate(2023, 1, 1) << 52;
        QTest::newRow("30 December 2024, a Monday") << QDate(2024, 12, 30) << 1;
        QTest::newRow("an ordinary Tuesday") << QDate(2026, 3, 10) << 11;
    }
    void theWeekIsTheIsoWeek() {
        QFETCH(QDate, date);
        QTEST(CalendarToday::isoWeek(date), "week");
    }

    // The limit lies between luminance 0.147 and 0.216, so a middle grey already counts as light.
    // An invalid QColor does not count as light.
    void lightColoursTakeDarkText_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("light");
        QTest::newRow("pale yellow") << QColor::fromRgbF(1.0f, 0.95f, 0.6f) << true;
        QTest::newRow("deep blue") << QColor::fromRgbF(0.1f, 0.2f, 0.6f) << false;
        QTest::newRow("white") << QColor(Qt::white) << true;
        QTest::newRow("mid grey, luminance 0.216") << QColor::fromRgbF(0.5f, 0.5f, 0.5f) << true;
        QTest::newRow("darker grey, luminance 0.147") << QColor::fromRgbF(0.42f, 0.42f, 0.42f) << false;
        QTest::newRow("no colour") << QColor() << false;
    }
    void lightColoursTakeDarkText() {
        QFETCH(QColor, color);
        QTEST(CalendarChip::isLight(color), "light");
    }
};

KELTO_TEST(CalendarRulesTest)
#include "CalendarRulesTest.moc"
