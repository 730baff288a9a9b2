/*
 * Moves an AlertCenter through time with a hand-driven clock and checks which alert is shown,
 * which wait and when each change comes. init() builds a fresh chain for each test: the clock
 * drives the scheduler, and the scheduler and haptic feedback serve the center. Tests post alerts,
 * move time with advance() and read the outcome as titles through shownTitle() and
 * waitingTitles(). Between one alert hiding and the next showing lies a pause of about 0.42 s, so
 * a step of 0.43 s means just past the pause.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/alerts/AlertCenter.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeHaptics.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

class AlertCenterTest : public QObject {
    Q_OBJECT

private:
    // Later objects are built from earlier ones, but not strictly in this order: m_center is built
    // from m_feedback, which is declared after it. cleanup() therefore resets them explicitly
    // instead of leaving it to member destruction.
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<AlertScheduler> m_scheduler;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<AlertCenter> m_center;
    std::shared_ptr<FakeHaptics> m_haptics;
    std::unique_ptr<HapticFeedback> m_feedback;

    static NotchAlert alert(const QString& title, double duration = 4.5) {
        return NotchAlert{.title = title, .duration = duration};
    }

    static NotchAlert levelAlert(const QString& key, const QString& title, double level) {
        // Designated initializers must follow the order in which NotchAlert declares its fields.
        return NotchAlert{.symbol = "speaker.wave.2.fill", .title = title, .subtitle = "Speakers",
                          .key = key, .level = level};
    }

    AlertCenter& center() { return *m_center; }

    QString shownTitle() const {
        return m_center->current() ? m_center->current()->title : QString("<none>");
    }

    // Front of the queue first: the first title is the next to be shown, the last is the newest.
    QStringList waitingTitles() const {
        QStringList titles;
        for (const NotchAlert& waiting : m_center->waiting())
            titles.append(waiting.title);
        return titles;
    }

    // The clock must move first, since runDue() runs what is due at the clock's present time.
    // Tests stop 0.01 s or so either side of a deadline, so rounding in the sums cannot decide the
    // result.
    void advance(double seconds) {
        m_clock->advance(seconds);
        m_scheduler->runDue();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no queue, setting or
    // haptic call carries over.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_clock = std::make_unique<ManualClock>();
        m_scheduler = std::make_unique<AlertScheduler>(*m_clock);
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        // Registers the setting as on by default; a test turns it off by setting a value over it.
        RawDefaults(*m_defaults).registerDefaults({{"notchHaptics", true}});
        m_haptics = std::make_shared<FakeHaptics>();
        m_feedback = std::make_unique<HapticFeedback>(*m_defaults, *m_haptics);
        m_center = std::make_unique<AlertCenter>(*m_scheduler, *m_feedback);
    }

    // Runs after each test, even a failed one, and releases in the reverse of the order in init(),
    // so each object goes before those it was built from.
    void cleanup() {
        m_center.reset();
        m_feedback.reset();
        m_haptics.reset();
        m_defaults.reset();
        m_scheduler.reset();
        m_clock.reset();
        m_home.reset();
    }

    // A is shown, B to D fill the three waiting places, and E pushes out B, the oldest waiting.
    // The shown alert is not touched.
    void oneShownAndTheNewestThreeWait() {
        for (const char* title : {"A", "B", "C", "D", "E"})
            center().post(alert(title));
        QCOMPARE(shownTitle(), "A");
        QCOMPARE(waitingTitles(), QStringList({"C", "D", "E"}));
    }

    // Both posts carry the same id, so this shows that the center does not drop duplicates. A
    // hides at 4.5 s and its copy is up by 4.94 s.
    void anAlertEqualToTheShownOneWaitsAndComesBack() {
        const NotchAlert shown = alert("A");
        center().post(shown);
        center().post(shown);
        QCOMPARE(waitingTitles(), QStringList({"A"}));
        advance(4.51);
        advance(0.43);
        QVERIFY(center().current());
        QCOMPARE(center().current()->id, shown.id);
    }

    void shownAlertLeavesAfterItsOwnDuration_data() {
        QTest::addColumn<double>("duration");
        QTest::newRow("shortest") << 2.0;
        QTest::newRow("default") << 4.5;
        QTest::newRow("longest") << 20.0;
    }

    void shownAlertLeavesAfterItsOwnDuration() {
        QFETCH(double, duration);
        QSignalSpy changes(&center(), &AlertCenter::currentChanged);
        center().post(alert("A", duration));
        advance(duration - 0.01);
        QCOMPARE(shownTitle(), "A");
        advance(0.02);
        QCOMPARE(shownTitle(), "<none>");
        // One change for showing and one for hiding. With nothing waiting, no third follows.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.last().at(0).value<AlertCenter::Motion>(), AlertCenter::Motion::Hiding);
    }

    void nextAlertFollowsAfterAPauseForItsOwnDuration() {
        center().post(alert("A"));
        center().post(alert("B", 3));
        advance(4.51);
        QCOMPARE(shownTitle(), "<none>");
        // B has already left the queue although it is not shown yet: during the pause it is held
        // apart.
        QCOMPARE(waitingTitles(), QStringList());
        advance(0.40);  // 4.91 s
        QCOMPARE(shownTitle(), "<none>");
        advance(0.02);  // 4.93 s
        QCOMPARE(shownTitle(), "B");
        // B's 3 s count from its own appearance at about 4.92 s, not from its posting, so it is
        // still there at 7.91 s and gone at 7.93 s.
        advance(2.98);
        QCOMPARE(shownTitle(), "B");
        advance(0.02);
        QCOMPARE(shownTitle(), "<none>");
    }

    // An update takes over level, title and symbol, but the shown alert keeps its id, subtitle and
    // duration.
    void levelAlertWithTheShownKeyUpdatesItInPlace() {
        const NotchAlert volume = levelAlert("hud.volume", "Volume", 0.3);
        center().post(volume);
        advance(3);
        QSignalSpy changes(&center(), &AlertCenter::currentChanged);
        NotchAlert louder = levelAlert("hud.volume", "Louder", 0.6);
        louder.symbol = "speaker.wave.3.fill";
        louder.subtitle = "Headphones";
        // Ignored by the update: had it counted, the alert would still be up at the end of this
        // test.
        louder.duration = 20;
        center().showLevel(louder);

        const NotchAlert& shown = *center().current();
        QCOMPARE(shown.id, volume.id);
        QCOMPARE(shown.level, 0.6);
        QCOMPARE(shown.title, "Louder");
        QCOMPARE(shown.symbol, "speaker.wave.3.fill");
        QCOMPARE(shown.subtitle, "Speakers");
        QCOMPARE(changes.size(), 1);
        // Motion::None marks a change of content with no alert coming or going.
        QCOMPARE(changes.at(0).at(0).value<AlertCenter::Motion>(), AlertCenter::Motion::None);
        QCOMPARE(waitingTitles(), QStringList());

        // The shown alert's own 4.5 s, counted again from the update at 3 s.
        advance(4.49);
        QCOMPARE(shownTitle(), "Louder");
        advance(0.02);
        QCOMPARE(shownTitle(), "<none>");
        // Neither the first showing nor the update plays feedback, because both carry a level.
        QCOMPARE(m_haptics->calls().size(), 0);
    }

    void levelAlertWithAnotherKeyReplacesWaitingOnesAndQueues() {
        center().post(levelAlert("hud.brightness", "Brightness", 0.5));
        center().post(levelAlert("hud.volume", "Volume 1", 0.1));
        center().post(alert("B"));
        // Volume 1 is removed from the queue and Volume 2 joins at the end, behind B, rather than
        // taking the old place.
        center().showLevel(levelAlert("hud.volume", "Volume 2", 0.2));
        QCOMPARE(shownTitle(), "Brightness");
        QCOMPARE(center().current()->level, 0.5);
        QCOMPARE(waitingTitles(), QStringList({"B", "Volume 2"}));
    }

    void levelAlertWithNothingShownShowsAtOnce() {
        center().showLevel(levelAlert("hud.volume", "Volume", 0.2));
        QCOMPARE(shownTitle(), "Volume");
    }

    void postDuringThePauseShowsAtOnceAndTheHeldAlertComesFirst() {
        for (const char* title : {"A", "B", "C", "D"})
            center().post(alert(title));
        // A hides and B is taken from the queue to be held for the pause, leaving C and D waiting.
        center().dismiss();
        QCOMPARE(shownTitle(), "<none>");
        center().post(alert("E"));
        QCOMPARE(shownTitle(), "E");
        // E is shown, so F waits behind C and D. That makes three, and nothing is pushed out.
        center().post(alert("F"));
        advance(0.43);
        QCOMPARE(shownTitle(), "E");
        // When the pause ends, B finds E shown and goes back to the front. Four wait now, one more
        // than posting alone allows, so the held alert is not lost.
        QCOMPARE(waitingTitles(), QStringList({"B", "C", "D", "F"}));
    }

    void openListHoldsTheShownAlertUntilItCloses() {
        center().post(alert("A"));
        center().post(alert("B"));
        center().openList();
        // With the list open, neither a dismissal nor the expired 4.5 s hides A; closing the list
        // does so at once.
        center().dismiss();
        advance(30);
        QCOMPARE(shownTitle(), "A");

        // Set so that closing can be seen to reset it along with the open state.
        center().setListShowsAll(true);
        center().closeList();
        QVERIFY(!center().listOpen());
        QVERIFY(!center().listShowsAll());
        QCOMPARE(shownTitle(), "<none>");
        advance(0.43);
        QCOMPARE(shownTitle(), "B");
    }

    // Here the alert arrives after the list has opened and nobody dismisses it; its time ran out
    // long ago, so closing hides it without further delay.
    void alertShownWhileTheListIsOpenOutlastsItsDuration() {
        center().openList();
        center().post(alert("A"));
        advance(30);
        QCOMPARE(shownTitle(), "A");
        center().closeList();
        QCOMPARE(shownTitle(), "<none>");
    }

    void listMonitorsLiveWhileTheListIsOpen() {
        int installs = 0;
        int removals = 0;
        std::function<void()> close;
        center().setListMonitorInstaller([&](std::function<void()> closeList) {
            ++installs;
            // Keeps the callback the center hands out, so that the test can close the list as a
            // monitor would.
            close = closeList;
            // The second of three watchers is refused.
            return QList<AlertCenter::MonitorRemover>{[&] { ++removals; }, [&] { ++removals; }};
        });
        center().post(alert("A"));
        center().openList();
        // Opening an open list installs no second set of monitors, which would otherwise need
        // removing too.
        center().openList();
        QCOMPARE(installs, 1);
        QCOMPARE(removals, 0);

        close();
        QVERIFY(!center().listOpen());
        QCOMPARE(shownTitle(), "<none>");
        QCOMPARE(removals, 2);
        // The removers were used up by the first close, so closing again must not run them twice.
        center().closeList();
        QCOMPARE(removals, 2);
    }

    void act_data() {
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<bool>("hasAction");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("actionRan");
        // A mirrored alert opens its original through mirrorId, and its own action is then left
        // alone.
        QTest::newRow("mirrored with an action") << true << true << "m7" << false;
        QTest::newRow("action") << false << true << "" << true;
        QTest::newRow("neither") << false << false << "" << false;
    }

    void act() {
        QFETCH(bool, mirrored);
        QFETCH(bool, hasAction);
        // Stays null when the opener is not called, which QString treats as equal to the empty
        // text in the table.
        QString opened;
        bool actionRan = false;
        // The lambda refers to locals while the center lives until cleanup(), so nothing may call
        // the opener after this function returns.
        center().setMirrorOpener([&](const QString& id) { opened = id; });
        NotchAlert clicked = alert("A");
        if (mirrored)
            clicked.mirrorId = "m7";
        if (hasAction)
            clicked.action = [&] { actionRan = true; };
        center().post(clicked);
        center().act();
        QTEST(opened, "opened");
        QTEST(actionRan, "actionRan");
        QCOMPARE(shownTitle(), "<none>");
    }

    void hapticFeedback_data() {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("withLevel");
        QTest::addColumn<int>("feedbacks");
        QTest::newRow("plain alert") << true << false << 1;
        QTest::newRow("level alert") << true << true << 0;
        QTest::newRow("setting off") << false << false << 0;
    }

    void hapticFeedback() {
        QFETCH(bool, setting);
        QFETCH(bool, withLevel);
        // The feedback object already exists at this point, so the setting must take effect
        // without rebuilding it.
        RawDefaults(*m_defaults).set("notchHaptics", setting);
        NotchAlert shown = alert("A");
        if (withLevel)
            shown.level = 0.5;
        center().post(shown);
        // B only waits, so it adds no feedback: the plain row expects one call, not two.
        center().post(alert("B"));
        QTEST(int(m_haptics->calls().size()), "feedbacks");
        if (!m_haptics->calls().isEmpty())
            QCOMPARE(m_haptics->calls().first(), (FakeHaptics::Call{HapticPattern::Alignment, HapticTiming::Now}));
    }
};

// The .moc include that follows brings in the meta-object code Qt needs for a Q_OBJECT class
// defined in a .cpp file.
KELTO_TEST(AlertCenterTest)
#include "AlertCenterTest.moc"
