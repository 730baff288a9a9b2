/*
 * Draws the weather, next event, reminders, bookmark and session views and judges them by their
 * brightest pixel, the count of coloured pixels, the lit width and the tooltip. Their data comes
 * from real stores on top of fakes: a loopback HTTP server, a fake event store, or scan results
 * handed in directly. A test usually draws the empty state first, then supplies data, waits for
 * the store where it loads in the background, and draws the same view again. Home and defaults are
 * rebuilt before each test, while the manual clock in m_motion is shared and runs on from one test
 * to the next.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/WidgetSettings.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/sessions/AgentSessions.h"
#include "model/shell/HapticFeedback.h"
#include "model/weather/WeatherStore.h"
#include "model/widgetdata/FaviconStore.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchReminders.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeEventStore.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PressableButton.h"
#include "ui/slots/BookmarkSlot.h"
#include "ui/slots/NextEventSlot.h"
#include "ui/slots/RemindersSlot.h"
#include "ui/slots/SessionsCount.h"
#include "ui/slots/WeatherSlot.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;
using Server = test::LoopbackHttpServer;

namespace {

const QSize kFrame(90, 24);

// How many pixels of the picture are of the colour `kind`.
int pixelsOf(const QImage& image, const std::function<bool(QColor)>& kind) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += kind(image.pixelColor(x, y));
    return count;
}

// Ranges instead of one exact colour, so that edge pixels blended with the black ground count as
// well: (200, 110, 20) passes, (200, 160, 20) is too yellow.
bool isOrange(QColor c) { return c.red() > 150 && c.green() > 60 && c.green() < 140 && c.blue() < 40; }
bool isGreen(QColor c) { return c.green() > 120 && c.red() < 80 && c.blue() < 100; }
// Exactly the system orange and green that the other side places draw, not
// another orange or green beside them.
bool isSystemOrange(QColor c) { return c.rgb() == Ink::orange().rgb(); }
bool isSystemGreen(QColor c) { return c.rgb() == Ink::green().rgb(); }

// The result stands for the ink's opacity, as white on black keeps its share of 255: 30 % gives
// about 76, 35 % about 89 and 60 % about 153. The ranges in the tests lie around these values, and
// above 200 means nearly full ink.
int brightest(const QImage& image) {
    int top = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            top = std::max(top, qGray(image.pixel(x, y)));
    return top;
}

// The picture of `view` in the slot frame, and that everything drawn stays
// inside it with a clear border.
QImage shot(QWidget& view, QSize frame = kFrame) {
    view.resize(frame);
    return test::renderedOnBlack(view);
}

// Only the id and the load differ between sessions. The last part of the folder, "kelto", is the
// name the finished tooltip is expected to show.
AgentSession session(qint32 id, double cpu) {
    AgentSession s;
    s.id = id;
    s.agent = "Codex";
    s.folder = "/work/kelto";
    s.host = "Terminal";
    s.startedAt = 1000 + id;
    s.cpu = cpu;
    return s;
}

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace

class SideSlotViewsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Declared after m_home, so that it is destroyed while the folder of its file still exists.
    std::unique_ptr<Defaults> m_defaults;
    // Not renewed by init, so time advanced in one test is still advanced in the next. Event times
    // are therefore set relative to clock.now().
    test::ManualMotion m_motion;
    SlotStyle m_closed = SlotStyle::of(false, false, false);
    SlotStyle m_roomy = SlotStyle::of(true, false, true);

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
    }

    void weatherShowsTemperatureAndPlaceOrAFaintCloud() {
        Server server;
        // Both answers are in place before the store first asks: the search turns the place's name
        // into coordinates, and the forecast supplies the reading.
        server.respond("/v1/search",
                       Server::text(200, R"({"results":[{"name":"Berlin","latitude":52.5,"longitude":13.4}]})"));
        server.respond("/v1/forecast", Server::text(200, json({{"current", QJsonObject{{"temperature_2m", 7.2},
                                                                                         {"weather_code", 3},
                                                                                         {"is_day", 1}}}})));
        WeatherStore store(*m_defaults, m_motion.clock, server.url());
        WeatherSlot view(store, m_motion.clock, m_closed);

        // No place is set yet, so this is the faint cloud, and the tooltip says where to enter
        // one.
        const QImage empty = shot(view);
        QVERIFY(brightest(empty) > 40 && brightest(empty) < 90);  // ink at 30 %
        QVERIFY(QRect(QPoint(), kFrame).adjusted(1, 1, -1, -1).contains(test::brightArea(empty, 30)));
        QCOMPARE(view.toolTip(), L("Ort unter Einstellungen → Links & Rechts eintragen"));

        WidgetSettings::weatherPlace.set(*m_defaults, "Berlin");
        QSignalSpy published(&store, &WeatherStore::readingChanged);
        view.show();  // on screen: it asks at once
        // The answer needs a running event loop, which wait() provides for up to five seconds.
        QVERIFY(published.wait(5000));
        const QImage closed = shot(view);
        QVERIFY(brightest(closed) > 200);
        // The 7.2 degrees from the forecast appear as a whole 7.
        QCOMPARE(view.toolTip(), L("%@: %lld °C", "Berlin", 7));
        const int closedWidth = test::brightArea(closed, 60).width();
        view.setStyle(m_roomy);
        const QImage roomy = shot(view, QSize(140, 24));
        QVERIFY(test::brightArea(roomy, 60).width() > closedWidth + 20);  // the place follows
        // The ideal width lies below the 140 of the roomy picture, so the wider line there was
        // drawn uncut.
        QVERIFY(view.sizeHint().width() < 140);
        // Squeezed, the line shrinks and is cut, but stays in its frame.
        const QImage squeezed = shot(view, QSize(40, 24));
        QVERIFY(QRect(0, 0, 40, 24).contains(test::brightArea(squeezed, 30)));
        QVERIFY(test::brightArea(squeezed, 60).width() > 20);

        // Every ten minutes it asks again; the store's half hour keeps it quiet.
        m_motion.clock.advance(WeatherSlot::askEverySeconds * 4);
        // With ten minutes to a period, four periods are 40 minutes, past the store's half hour,
        // so a new round goes out. Four requests are two more than the first search and forecast.
        QVERIFY(server.waitForRequests(4));
    }

    void nextEventLabels_data() {
        QTest::addColumn<int>("secondsToStart");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("orange");
        // The two first rows sit on either side of the colour's limit: 359 s is 5 full minutes and
        // orange, 360 s is 6 and plain. An empty label stands for a time of day instead of a
        // countdown.
        QTest::newRow("5 min 59 s") << 359 << L("%lld min", 5) << true;
        QTest::newRow("6 min") << 360 << L("%lld min", 6) << false;
        QTest::newRow("running for 10 min") << -600 << L("jetzt") << true;
        QTest::newRow("in 60 min") << 3600 << QString() << false;
    }
    void nextEventLabels() {
        QFETCH(int, secondsToStart);
        QFETCH(QString, label);
        QFETCH(bool, orange);
        const QDateTime now = m_motion.clock.now();
        const QDateTime start = now.addSecs(secondsToStart);
        const QString time = NextEventSlot::label(start, now);
        // The minute is looked up without a leading zero, so 5 is found in "14:05" as well. The
        // ban on the letter m rules out a countdown such as "60 min".
        if (label.isEmpty())
            QVERIFY(time.contains(QString::number(start.toLocalTime().time().minute())) && !time.contains(u'm'));
        else
            QCOMPARE(time, label);

        FakeEventStore events;
        events.setAccess(EventStore::Access::FullAccess);
        // Already running and lasting until tomorrow, this event would come first by its start.
        // The tooltip has to name the meeting all the same, so all-day events are passed over.
        EventStore::Event allDay;
        allDay.id = "a";
        allDay.title = QString("Feiertag");
        allDay.start = now.addSecs(-3600);
        allDay.end = now.addDays(1);
        allDay.allDay = true;
        EventStore::Event meeting;
        meeting.id = "m";
        meeting.title = QString("Planung");
        meeting.start = start;
        // Half an hour long, so the row that began 600 s ago still has 1200 s left and counts as
        // running.
        meeting.end = start.addSecs(1800);
        // A blue that fails isOrange on its red of 90, so orange pixels can't come from the
        // meeting's own colour.
        meeting.color = QColor(90, 200, 250);
        events.setEvents({allDay, meeting});
        NotchCalendar calendar(events, m_motion.clock, false);
        NextEventSlot view(calendar, m_motion.clock, m_closed);
        QSignalSpy loaded(&calendar, &NotchCalendar::allChanged);
        view.show();  // reloads the calendar
        // The calendar loads after the view is shown, so the check repeats with the event loop
        // running until the events are in.
        QTRY_VERIFY(!calendar.all().isEmpty());
        const QImage picture = shot(view);
        QCOMPARE(pixelsOf(picture, isOrange) > 5, orange);
        // An exact match needs a pixel that the ink covers fully, as blended edges differ; one is
        // enough.
        QCOMPARE(pixelsOf(picture, isSystemOrange) > 0, orange);
        QCOMPARE(view.toolTip(), QStringLiteral("Planung"));
    }

    void nextEventWithNothingLeftShowsTheCalendarSign() {
        // Neither access nor events are set and the view isn't shown, so the calendar stays empty:
        // a faint sign at 30 % and no tooltip.
        FakeEventStore events;
        NotchCalendar calendar(events, m_motion.clock, false);
        NextEventSlot view(calendar, m_motion.clock, m_closed);
        const QImage picture = shot(view);
        QVERIFY(brightest(picture) > 40 && brightest(picture) < 90);
        QVERIFY(view.toolTip().isEmpty());
    }

    void remindersCountAndNarrowSpace() {
        FakeEventStore events;
        events.setAccess(EventStore::Access::FullAccess);
        auto haptics = std::make_shared<FakeHaptics>();
        HapticFeedback feedback(*m_defaults, *haptics);
        NotchReminders reminders(events, feedback);
        RemindersSlot view(reminders, m_closed);
        view.show();
        const QImage none = shot(view);
        QVERIFY(brightest(none) > 50 && brightest(none) < 100);  // 35 %

        events.setTasks({{"1", "Milch", std::nullopt, Qt::red}, {"2", "Brot", std::nullopt, Qt::red},
                         {"3", "Post", std::nullopt, Qt::red}});
        // The view was shown while the list was still empty, so the new tasks have to be fetched
        // by hand. They arrive later, hence the repeated check.
        reminders.reload();
        QTRY_COMPARE(reminders.items().size(), 3);
        const QImage three = shot(view);
        QVERIFY(brightest(three) > 200);
        const int fullWidth = test::brightArea(three, 60).width();
        // Four points short of the ideal width, the full form no longer fits. The lit width then
        // has to fall to about half, since only the number is left.
        const QSize narrow(view.sizeHint().width() - 4, 24);
        const QImage squeezed = shot(view, narrow);
        QVERIFY(test::brightArea(squeezed, 60).width() < fullWidth / 2 + 2);  // the count alone
    }

    void bookmarkOpensItsSiteAndShowsItsIcon() {
        Server server;
        // A plain red icon, encoded as PNG in memory, can be told from the globe by its colour
        // alone.
        QImage red(24, 24, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        server.respond("/apple-touch-icon.png", Server::text(200, png, "image/png"));
        WorkPool pool(QStringLiteral("icons"), 1);
        FaviconStore favicons(pool, m_motion.clock, m_home->cacheHome(), server.url());
        // The view's callback writes into this list by reference, so it is declared before the
        // view and outlives it.
        QList<QUrl> opened;
        BookmarkSlot view(favicons, *m_defaults, m_motion.animator, [&opened](const QUrl& url) { opened << url; },
                          m_closed);

        // An address of blanks counts as none: the sign stays faint and the tooltip asks for one.
        WidgetSettings::bookmarkUrl.set(*m_defaults, "   ");
        QImage picture = shot(view);
        QVERIFY(brightest(picture) > 40 && brightest(picture) < 90);
        QCOMPARE(view.toolTip(), L("Adresse unter Einstellungen → Links & Rechts eintragen"));

        WidgetSettings::bookmarkUrl.set(*m_defaults, "example.org");
        view.show();
        picture = shot(view);  // asks for the icon; the globe meanwhile
        QVERIFY(brightest(picture) > 150);
        QCOMPARE(view.button().accessibleName(), L("Lesezeichen %@ öffnen", "example.org"));
        QTest::mouseClick(&view.button(), Qt::LeftButton, {}, view.rect().center());
        // The setting holds a bare host, and opening it adds the https scheme. The click comes
        // before the wait for the icon, so opening doesn't depend on it.
        QCOMPARE(opened, QList<QUrl>{QUrl("https://example.org")});

        QSignalSpy arrived(&favicons, &FaviconStore::iconsChanged);
        QVERIFY(arrived.wait(5000));
        picture = shot(view);
        // More than 50 strongly red pixels, about a square of 7 by 7, show that the icon has taken
        // the globe's place.
        QVERIFY(pixelsOf(picture, [](QColor c) { return c.red() > 200 && c.green() < 50; }) > 50);
        // Ends the pool's work while the favicon store and the server still exist; both are locals
        // that go out of scope here.
        pool.drain();
    }

    void sessionsCountColours() {
        auto haptics = std::make_shared<FakeHaptics>();
        HapticFeedback feedback(*m_defaults, *haptics);
        FakeProcessTable processes;
        FakeAppDirectory applications;
        WorkPool pool(QStringLiteral("scan"), 1);
        const ArchiveRoot claudeRoot(ClaudeCodeArchive::folderBelowHome);
        // Owns the scanner, which works on the two fakes above. The test hands its scan results
        // straight to applyScan(), so the states follow in a fixed order.
        AgentSessions sessions(feedback, m_motion.clock, pool, claudeRoot,
                               std::make_unique<AgentProcessScanner>(processes, applications, m_home->sessionFiles()));
        SessionsCount view(sessions, m_closed);
        QImage picture = shot(view);
        QVERIFY(brightest(picture) > 50 && brightest(picture) < 100);  // none live: 35 %

        // A load of 0 means live but not working, which takes the ink from 35 % to 60 % without a
        // colour.
        sessions.applyScan({session(1, 0)});
        picture = shot(view);
        QVERIFY(brightest(picture) > 120 && brightest(picture) < 170);  // live, none busy: 60 %

        sessions.applyScan({session(1, 50), session(2, 50)});
        picture = shot(view);
        QVERIFY(pixelsOf(picture, isOrange) > 5);
        QVERIFY(pixelsOf(picture, isSystemOrange) > 0);
        QCOMPARE(view.toolTip(), L("%lld von %lld Sitzungen arbeiten", 2, 2));

        m_motion.clock.advance(25);
        // Session 1 drops from a load of 50 to 0 after 25 s of work and so counts as finished.
        // Session 2 is still busy, yet the green has to win: no orange pixel may be left.
        sessions.applyScan({session(1, 0), session(2, 50)});
        QVERIFY(sessions.finished());
        picture = shot(view);
        QVERIFY(pixelsOf(picture, isGreen) > 5);
        QVERIFY(pixelsOf(picture, isSystemGreen) > 0);
        QVERIFY(pixelsOf(picture, isOrange) == 0);
        QCOMPARE(view.toolTip(), L("%@ ist fertig und wartet auf dich", "kelto"));
        // After 8.5 s without a new scan the finished notice has run out, and the orange of the
        // still busy session 2 is back.
        m_motion.clock.advance(8.5);
        picture = shot(view);
        QVERIFY(pixelsOf(picture, isOrange) > 5);
        pool.drain();
    }
};

KELTO_TEST(SideSlotViewsTest)
#include "SideSlotViewsTest.moc"
