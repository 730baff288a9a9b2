/*
 * Runs the large calendar widget against a real Evolution Data Server. An iCalendar text goes to
 * the fixture, the store reads it back from the service, NotchCalendar sits between store and
 * view, and the list draws one row per event. The answers come some time after the page is shown,
 * so the test polls for the state and the row count before it looks at single rows. Without an
 * installed service it skips.
 */
#include "core/Clock.h"
#include "model/widgetdata/NotchCalendar.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeWorkspace.h"
#include "platform/linux/LinuxEventStore.h"
#include "support/EdsFixture.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/PressableButton.h"
#include "ui/widgets/calendar/CalendarSizes.h"
#include "ui/widgets/calendar/CalendarWidget.h"
#include "ui/widgets/calendar/EventLine.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// A meeting tomorrow at 10:00 UTC with its link in the notes, and one
// without a title.
QByteArray calendarFile(const QDate& tomorrow) {
    // One arg call fills all four places, so both events fall on the same day: 11 March 2026 gives
    // DTSTART:20260311T100000Z for the first. The closing Z marks the times as UTC.
    const QString day = tomorrow.toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//kelto//test//EN\r\n"
                          "BEGIN:VEVENT\r\nUID:meeting-1\r\nDTSTAMP:20260101T000000Z\r\n"
                          "DTSTART:%1T100000Z\r\nDTEND:%1T110000Z\r\nSUMMARY:Planung\r\n"
                          "DESCRIPTION:Link: https://acme.zoom.us/j/42\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:untitled-1\r\nDTSTAMP:20260101T000000Z\r\n"
                          "DTSTART:%1T120000Z\r\nDTEND:%1T130000Z\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n")
        .arg(day)
        .toUtf8();
}

}  // namespace

// The calendar list over the desktop's real calendar service, started on a
// private bus with one local calendar.
class CalendarServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theListShowsTheServicesEvents() {
        if (!test::EdsFixture::isInstalled())
            QSKIP("Evolution Data Server is not installed");
        // The file's day and the manual clock both come from this one reading, so a midnight
        // passing during the test cannot move the events away from "tomorrow".
        const QDateTime now = QDateTime::currentDateTimeUtc();
        test::EdsFixture service(calendarFile(now.date().addDays(1)));
        QVERIFY(service.isRunning());
        test::ManualMotion motion;
        motion.clock.setNow(now);
        LinuxEventStore store;
        NotchCalendar calendar(store, motion.clock, false);
        FakeWorkspace workspace;
        FakeAppDirectory applications;
        const CalendarContext context{.calendar = calendar,
                                      .workspace = workspace,
                                      .applications = applications,
                                      .animator = motion.animator,
                                      .clock = motion.clock};

        // The page owns the view and is declared after everything the context refers to, so it is
        // destroyed first, while calendar, clock and workspace still exist.
        QWidget page;
        // A view on an inactive page does not query the store, so without this the list would wait
        // for events in vain.
        PageActivity::set(page, true);
        auto* view = new CalendarSizes(WidgetSize::Large, context, &page);
        view->resize(view->sizeHint());
        page.show();
        auto* list = qobject_cast<CalendarWidget*>(view->full());
        QTRY_COMPARE_WITH_TIMEOUT(int(list->state()), int(CalendarWidget::State::Events), 15000);
        // Has to hold before the rows are read by index below.
        QTRY_COMPARE_WITH_TIMEOUT(int(list->lines().size()), 2, 15000);
        const EventLine* meeting = list->lines().at(0);
        QCOMPARE(meeting->event().title, QStringLiteral("Planung"));
        QVERIFY(meeting->joinButton());
        // The file has no URL property, so this link can only have been found in the description
        // text.
        QCOMPARE(meeting->event().link, std::optional(QUrl(QStringLiteral("https://acme.zoom.us/j/42"))));
        // This event has no SUMMARY, hence the substitute title, and no link, hence no join
        // button.
        QCOMPARE(list->lines().at(1)->event().title, QStringLiteral("Ohne Titel"));
        QVERIFY(!list->lines().at(1)->joinButton());
    }
};

KELTO_TEST(CalendarServiceTest)
#include "CalendarServiceTest.moc"
