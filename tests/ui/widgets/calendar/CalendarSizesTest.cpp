#include "CalendarRig.h"
#include "support/TestRegistry.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SizeInk.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/calendar/CalendarBoard.h"
#include "ui/widgets/calendar/CalendarChip.h"
#include "ui/widgets/calendar/CalendarSizes.h"
#include "ui/widgets/calendar/CalendarToday.h"
#include "ui/widgets/calendar/CalendarWidget.h"
#include "ui/widgets/calendar/EventLine.h"

#include "../../kit/KitPixels.h"

#include <QTest>

#include <memory>

using namespace kelto;
using Access = EventStore::Access;

namespace {

const QDate sizesToday(2026, 3, 10);
QDateTime sizesAt(int dayOffset, int hour, int minute = 0) {
    return QDateTime(sizesToday.addDays(dayOffset), QTime(hour, minute));
}

const QUrl meetingLink(QStringLiteral("https://acme.zoom.us/j/42"));

// Two events today (one with a meeting link), three tomorrow.
QList<EventStore::Event> busyCalendarDays() {
    return {test::timed("Planung", sizesAt(0, 14), 60, QColor(Qt::darkBlue), meetingLink),
            test::timed("Review", sizesAt(0, 16), 30),
            test::timed("Frühstück", sizesAt(1, 8), 30),
            test::timed("Standup", sizesAt(1, 9, 30), 15),
            test::timed("Mittag", sizesAt(1, 12), 60)};
}

// A widget of the calendar kind on a shown page.
struct CalendarPage {
    QWidget page;
    CalendarSizes* view;

    CalendarPage(test::CalendarRig& rig, WidgetSize size, bool active = true) {
        PageActivity::set(page, active);
        QWidget* made = WidgetContent::make(NotchWidget::Calendar, size, {.calendar = rig.context()}, &page);
        view = qobject_cast<CalendarSizes*>(made);
        if (view)
            view->resize(view->sizeHint());
        page.resize(500, 200);
        page.show();
        test::CalendarRig::settle();
    }
};

QStringList tipsOf(const QList<PressableButton*>& buttons) {
    QStringList result;
    for (const PressableButton* button : buttons)
        result << button->toolTip();
    return result;
}

}  // namespace

// The calendar widget at every size: what each draws of today's and
// tomorrow's events, what it shows without access, what its clicks open,
// and that it works only while its page is shown.
class CalendarSizesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theSmallFacesShowTheNextEvents_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("icon") << WidgetSize::Icon << QStringList{"Planung · 14:00"};
        QTest::newRow("one row") << WidgetSize::HalfSmall << QStringList{"Beitreten"};
        QTest::newRow("two cells stacked") << WidgetSize::TallHalf << QStringList{"Planung · 14:00"};
        QTest::newRow("four cells") << WidgetSize::Small << QStringList{"Beitreten", "Kalender öffnen"};
    }
    void theSmallFacesShowTheNextEvents() {
        QFETCH(WidgetSize, size);
        test::CalendarRig rig;
        rig.load(busyCalendarDays());
        CalendarPage page(rig, size);
        QVERIFY(page.view);
        QVERIFY(!page.view->isGated());
        QTEST(tipsOf(page.view->buttons()), "tips");
        const QImage image = test::renderedOnBlack(*page.view);
        QVERIFY(test::brightArea(image, 160).isValid());
    }

    // With nothing today or tomorrow each face says so in its own way.
    void theSmallFacesShowAFreeDay_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("icon") << WidgetSize::Icon << QStringList{"Heute keine Termine"};
        QTest::newRow("one row") << WidgetSize::HalfSmall << QStringList();
        QTest::newRow("two cells stacked") << WidgetSize::TallHalf << QStringList{"Heute und morgen keine Termine"};
        QTest::newRow("four cells") << WidgetSize::Small << QStringList();
    }
    void theSmallFacesShowAFreeDay() {
        QFETCH(WidgetSize, size);
        test::CalendarRig rig;
        rig.load({});
        CalendarPage page(rig, size);
        QTEST(tipsOf(page.view->buttons()), "tips");
        // The free row and the free text are drawn, not left blank.
        QVERIFY(test::brightArea(test::renderedOnBlack(*page.view), 160).isValid());
    }

    // Without access every small face is the one button that asks for it;
    // on this desktop a refusal means the calendar service does not answer,
    // so the button checks again.
    void withoutAccessTheSmallFacesAsk_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::newRow("icon") << WidgetSize::Icon;
        QTest::newRow("one row") << WidgetSize::HalfSmall;
        QTest::newRow("two cells stacked") << WidgetSize::TallHalf;
        QTest::newRow("four cells") << WidgetSize::Small;
    }
    void withoutAccessTheSmallFacesAsk() {
        QFETCH(WidgetSize, size);
        test::CalendarRig rig;
        rig.store.setAccessAfterRequest(Access::FullAccess);
        rig.load(busyCalendarDays(), Access::Restricted);
        CalendarPage page(rig, size);
        QVERIFY(page.view->isGated());
        QCOMPARE(tipsOf(page.view->buttons()), QStringList{"Zugriff auf Kalender erlauben"});
        rig.store.setAccess(Access::FullAccess);
        QTest::mouseClick(page.view->buttons().first(), Qt::LeftButton, {},
                          page.view->buttons().first()->rect().center());
        test::CalendarRig::settle();
        QCOMPARE(rig.store.accessRequests(), 1);
        QVERIFY(!page.view->isGated());
        QCOMPARE(page.view->shown().first().title, QStringLiteral("Planung"));
    }

    // The full list: three rows, today's first, no headings; the row of
    // the meeting has the join button.
    void theListShowsThreeEvents() {
        test::CalendarRig rig;
        rig.load(busyCalendarDays());
        CalendarPage page(rig, WidgetSize::Large);
        auto* list = qobject_cast<CalendarWidget*>(page.view->full());
        QVERIFY(list);
        QCOMPARE(int(list->state()), int(CalendarWidget::State::Events));
        QCOMPARE(list->lines().size(), 3);
        QCOMPARE(list->lines().at(0)->when(), QStringLiteral("14:00"));
        QCOMPARE(list->lines().at(2)->when(), QStringLiteral("morgen 08:00"));
        QVERIFY(list->lines().at(0)->joinButton());
        QVERIFY(!list->lines().at(1)->joinButton());

        // The join button opens the link; elsewhere the row opens the calendar.
        PressableButton* join = list->lines().at(0)->joinButton();
        QTest::mouseClick(join, Qt::LeftButton, {}, join->rect().center());
        QCOMPARE(rig.workspace.openedUrls(), QList<QUrl>{meetingLink});
        QCOMPARE(rig.calendarLaunches(), 0);
        QTest::mouseClick(list->lines().at(0), Qt::LeftButton, {}, QPoint(30, 19));
        QCOMPARE(rig.calendarLaunches(), 1);
        QCOMPARE(rig.workspace.openedUrls().size(), 1);
    }

    void theListTellsItsState_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("chip");
        QTest::newRow("not yet asked") << false << int(Access::NotDetermined) << int(CalendarWidget::State::NotAsked)
                                       << "Zugriff erlauben";
        QTest::newRow("no calendar service") << true << int(Access::Restricted) << int(CalendarWidget::State::Refused)
                                             << "Erneut prüfen";
        QTest::newRow("free") << true << int(Access::FullAccess) << int(CalendarWidget::State::Free) << QString();
    }
    void theListTellsItsState() {
        QFETCH(bool, loaded);
        QFETCH(int, access);
        QFETCH(QString, chip);
        test::CalendarRig rig;
        if (loaded)
            rig.load({}, Access(access));
        // Not shown: the widget asks nothing yet.
        CalendarPage page(rig, WidgetSize::Large, false);
        auto* list = qobject_cast<CalendarWidget*>(page.view->full());
        QTEST(int(list->state()), "state");
        QCOMPARE(list->notice() != nullptr, !chip.isEmpty());
        if (list->notice())
            QCOMPARE(list->notice()->findChild<NoticeChip*>()->accessibleName(), chip);
        QVERIFY(test::brightArea(test::renderedOnBlack(*page.view), 100).isValid());
    }

    // The boards: the wide one has the day face; tomorrow's chips come
    // after today's; a chip with a link joins, one without opens the
    // calendar.
    void theBoardsShowTodayAndTomorrow_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<bool>("wide");
        QTest::newRow("four columns") << WidgetSize::LargeMedium << false;
        QTest::newRow("six columns") << WidgetSize::WideLarge << true;
    }
    void theBoardsShowTodayAndTomorrow() {
        QFETCH(WidgetSize, size);
        QFETCH(bool, wide);
        test::CalendarRig rig;
        rig.load(busyCalendarDays());
        CalendarPage page(rig, size);
        auto* board = qobject_cast<CalendarBoard*>(page.view->full());
        QVERIFY(board);
        QCOMPARE(board->today() != nullptr, wide);
        QCOMPARE(board->chips().size(), 4);
        QCOMPARE(board->shownPlan().today.size(), 2);
        QCOMPARE(board->chips().at(2)->event().title, QStringLiteral("Frühstück"));
        QTest::mouseClick(board->chips().at(0), Qt::LeftButton, {}, board->chips().at(0)->rect().center());
        QTest::mouseClick(board->chips().at(1), Qt::LeftButton, {}, board->chips().at(1)->rect().center());
        QCOMPARE(rig.workspace.openedUrls(), QList<QUrl>{meetingLink});
        QCOMPARE(rig.calendarLaunches(), 1);
        // The chips sit beside the month, within the tile.
        const QRect chip = board->chips().first()->geometry();
        QVERIFY(chip.left() >= CalendarBoard::kMonthWidth);
        QVERIFY(board->rect().contains(chip));
    }

    // A timed chip writes dark on a light calendar colour and white on a
    // dark one; an all-day chip lies on translucent white whatever its
    // calendar's colour.
    void aChipsTextSuitsItsColour_data() {
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QColor>("calendar");
        QTest::addColumn<QColor>("text");
        QTest::newRow("pale yellow") << false << QColor(255, 240, 150) << Ink::black(0.85);
        QTest::newRow("deep blue") << false << QColor(20, 40, 150) << Ink::white(1);
        QTest::newRow("all day on pale yellow") << true << QColor(255, 240, 150) << SizeInk::primary();
    }
    void aChipsTextSuitsItsColour() {
        QFETCH(bool, allDay);
        QFETCH(QColor, calendar);
        test::CalendarRig rig;
        const CalendarChip chip(rig.context(), {"a", "a", sizesAt(0, 14), sizesAt(0, 15), allDay, calendar, std::nullopt});
        QTEST(chip.textColor(), "text");
    }

    void withoutAccessTheBoardAsks() {
        test::CalendarRig rig;
        rig.load(busyCalendarDays(), Access::Restricted);
        CalendarPage page(rig, WidgetSize::WideLarge);
        auto* board = qobject_cast<CalendarBoard*>(page.view->full());
        QVERIFY(board->chips().isEmpty());
        QVERIFY(board->accessChip());
        QCOMPARE(board->accessChip()->accessibleName(), QStringLiteral("Erneut prüfen"));
    }

    // A title-less event, one all-day for months and a day of 500 events
    // each leave a sensible face: the store keeps twelve of a day, the
    // views their few.
    void unusualCalendarsStaySensible() {
        test::CalendarRig rig;
        QList<EventStore::Event> events;
        EventStore::Event untitled = test::timed(QStringLiteral("x"), sizesAt(0, 13), 30);
        untitled.title = std::nullopt;
        events << untitled << test::allDay(QStringLiteral("Elternzeit"), sizesToday.addDays(-60), 120);
        for (int index = 0; index < 500; ++index)
            events << test::timed(QStringLiteral("Termin %1").arg(index), sizesAt(0, 14).addSecs(index * 60), 30);
        rig.load(events);
        CalendarPage board(rig, WidgetSize::WideLarge);
        const auto* agenda = qobject_cast<CalendarBoard*>(board.view->full());
        QCOMPARE(agenda->chips().size(), CalendarBoard::kRoom);
        QCOMPARE(agenda->chips().at(0)->event().title, QStringLiteral("Elternzeit"));
        QCOMPARE(agenda->chips().at(1)->event().title, QStringLiteral("Ohne Titel"));
        CalendarPage list(rig, WidgetSize::Large);
        const auto* rows = qobject_cast<CalendarWidget*>(list.view->full());
        QCOMPARE(rows->lines().size(), CalendarWidget::kMostRows);
        // The all-day event of months ago is not one of today's in the list.
        QCOMPARE(rows->lines().at(0)->event().title, QStringLiteral("Ohne Titel"));
    }

    // Views not shown do no work: a hidden page neither reloads nor ticks;
    // the faces with a day follow the clock by the minute while shown.
    void onlyAShownPageReloadsAndTicks_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("icon") << WidgetSize::Icon << true;
        QTest::newRow("one row") << WidgetSize::HalfSmall << false;
        QTest::newRow("two cells stacked") << WidgetSize::TallHalf << true;
        QTest::newRow("four cells") << WidgetSize::Small << true;
        QTest::newRow("list") << WidgetSize::Large << false;
        QTest::newRow("board") << WidgetSize::WideLarge << true;
    }
    void onlyAShownPageReloadsAndTicks() {
        QFETCH(WidgetSize, size);
        QFETCH(bool, ticks);
        test::CalendarRig rig;
        rig.store.setEvents(busyCalendarDays());
        CalendarPage page(rig, size, false);
        const auto ticking = [&] {
            if (auto* board = qobject_cast<CalendarBoard*>(page.view->full()))
                return board->isTicking();
            return page.view->isTicking();
        };
        QCOMPARE(rig.store.eventQueries().size(), 0);
        QVERIFY(!ticking());
        PageActivity::set(page.page, true);
        test::CalendarRig::settle();
        QCOMPARE(rig.store.eventQueries().size(), 1);
        QCOMPARE(ticking(), ticks);
        PageActivity::set(page.page, false);
        QVERIFY(!ticking());
    }

    // Past midnight the next minute's redraw moves the day: an event loaded
    // as tomorrow's reads its start time without "morgen".
    void theFacesFollowTheClockPastMidnight() {
        test::CalendarRig rig(sizesAt(0, 23, 59));
        rig.load({test::timed("Standup", sizesAt(1, 9), 15)});
        CalendarPage page(rig, WidgetSize::Icon);
        QCOMPARE(page.view->buttons().first()->toolTip(), QStringLiteral("Standup · morgen 09:00"));
        rig.motion.clock.advance(61);
        QCOMPARE(page.view->buttons().first()->toolTip(), QStringLiteral("Standup · 09:00"));
        QVERIFY(page.view->buttons().first()->accessibleName().contains(QStringLiteral("11")));
    }
};

KELTO_TEST(CalendarSizesTest)
#include "CalendarSizesTest.moc"
