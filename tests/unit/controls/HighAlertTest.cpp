/*
 * Checks that a keep-awake request holds the machine awake for the chosen time and lets go of the
 * hold when that time is up. Each test turns the switch on or off, moves a virtual clock by hand,
 * and then compares the switch's state with the holds and watchers the fakes have counted. The
 * cases cover the readings shown while time runs, replaced and refused requests, answers that come
 * late, and a sleep that outlasts the chosen time. All objects belong to one rig that is built
 * anew before each test and data row, so hold counts start from zero every time.
 */
#include "core/Localization.h"
#include "support/HighAlertRig.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

// The keep-awake switch over a fake idle hold, in virtual time.
class HighAlertTest : public QObject {
    Q_OBJECT

private:
    // Owns the clock, the fakes and the switch. The raw pointers below point into it and are valid
    // only between init() and cleanup().
    std::unique_ptr<test::HighAlertRig> m_rig;
    ManualClock* m_clock = nullptr;
    FakeIdleInhibitor* m_inhibitor = nullptr;
    FakeSleepWatch* m_sleep = nullptr;
    HighAlert* m_alert = nullptr;
    // Virtual time at the start of the test; at() counts from here, not from a later turnOn().
    QDateTime m_start;

    // Goes through milliseconds, so fractions of a second survive. Negative seconds give a time
    // before the start.
    QDateTime at(double seconds) const { return m_start.addMSecs(qint64(seconds * 1000)); }

private Q_SLOTS:
    void init() {
        m_rig = std::make_unique<test::HighAlertRig>();
        m_clock = &m_rig->clock;
        m_inhibitor = &m_rig->inhibitor;
        m_sleep = &m_rig->sleep;
        m_alert = &m_rig->alert;
        m_start = m_clock->now();
    }

    void cleanup() { m_rig.reset(); }

    void aTimedKeepAwakeRunsOutAndLetsItsHoldGo() {
        QSignalSpy changed(m_alert, &HighAlert::changed);
        m_alert->turnOn(900);
        QVERIFY(m_alert->isActive());
        QCOMPARE(m_alert->end(), at(900));
        QCOMPARE(m_alert->length(), 900.0);
        QCOMPARE(m_inhibitor->held().size(), 1);
        QCOMPARE(m_inhibitor->lastReason(), L("kelto: Wach bleiben"));
        QCOMPARE(m_sleep->watcherCount(), 1);

        // Stops one second short, then lands exactly on the end: at 900 s the switch is already
        // off, not only after it.
        m_clock->advance(899);
        QVERIFY(m_alert->isActive());
        m_clock->advance(1);
        QVERIFY(!m_alert->isActive());
        QCOMPARE(m_alert->end(), std::nullopt);
        // The length outlives the run, while the end is cleared.
        QCOMPARE(m_alert->length(), 900.0);
        QVERIFY(m_inhibitor->held().isEmpty());
        QCOMPARE(m_sleep->watcherCount(), 0);
        // One signal for turning on and one for running out.
        QCOMPARE(changed.count(), 2);
    }

    void readingsAtATime_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<double>("fraction");
        // 900 - 300 leaves 600 s, which reads as 10 min and 600 / 900 of the bar.
        QTest::newRow("a third of 15 min gone") << 900.0 << 300.0 << L("%lld min", 10) << 2.0 / 3.0;
        // Minutes are rounded up, so 30 s still read as 1 min.
        QTest::newRow("the last half minute") << 900.0 << 870.0 << L("%lld min", 1) << 30.0 / 900.0;
        // The text stops at 1 min and the fraction at 0, although the time left is -60 s.
        QTest::newRow("past the end") << 900.0 << 960.0 << L("%lld min", 1) << 0.0;
        // 960 s left read as 16 min, but the fraction is capped at 1.
        QTest::newRow("before the start") << 900.0 << -60.0 << L("%lld min", 16) << 1.0;
        QTest::newRow("an hour at the start") << 3600.0 << 0.0 << "1:00 h" << 1.0;
        // 3599 s round up to 60 min, so the hour form stays; at 3540 s the text changes to
        // minutes.
        QTest::newRow("an hour less a second") << 3600.0 << 1.0 << "1:00 h" << 3599.0 / 3600.0;
        QTest::newRow("an hour less a minute") << 3600.0 << 60.0 << L("%lld min", 59) << 3540.0 / 3600.0;
        // 7139 s are just under 119 min and round up to 1:59 h.
        QTest::newRow("two hours, 61 s on") << 7200.0 << 61.0 << "1:59 h" << 7139.0 / 7200.0;
        QTest::newRow("four hours, 5 min on") << 14400.0 << 300.0 << "3:55 h" << 14100.0 / 14400.0;
    }

    void readingsAtATime() {
        QFETCH(double, seconds);
        QFETCH(double, elapsed);
        QFETCH(QString, remaining);
        QFETCH(double, fraction);
        m_alert->turnOn(seconds);
        QCOMPARE(m_alert->remaining(at(elapsed)), remaining);
        QVERIFY(qAbs(m_alert->fraction(at(elapsed)) - fraction) < 1e-9);
    }

    void withoutALimitItStaysOnAndReadsFull() {
        m_alert->turnOn(std::nullopt);
        QVERIFY(m_alert->isActive());
        QCOMPARE(m_alert->end(), std::nullopt);
        QCOMPARE(m_alert->length(), 0.0);
        QCOMPARE(m_alert->remaining(at(0)), std::nullopt);
        QCOMPARE(m_alert->fraction(at(1e6)), 1.0);
        // With no end to check after waking, sleep is not watched.
        QCOMPARE(m_sleep->watcherCount(), 0);
        m_clock->advance(86400);
        QVERIFY(m_alert->isActive());
        QCOMPARE(m_inhibitor->held().size(), 1);
    }

    // The new hold comes before the old one goes, and only the new end counts.
    void reArmingReplacesTheTimeAndTheHold() {
        m_alert->turnOn(900);
        m_clock->advance(100);
        // The new time counts from now, 100 s in, so the end is 100 + 3600 = 3700.
        m_alert->turnOn(3600);
        QCOMPARE(m_alert->end(), at(3700));
        // Only the second hold is left, and the first was released exactly once.
        QCOMPARE(m_inhibitor->held(), QSet<IdleInhibitor::Hold>{2});
        QCOMPARE(m_inhibitor->releases(), 1);
        // Now at 1100 s, past the first end of 900: the old timer must not switch anything off.
        m_clock->advance(1000);
        QVERIFY(m_alert->isActive());
        m_clock->advance(2600);
        QVERIFY(!m_alert->isActive());
        QVERIFY(m_inhibitor->held().isEmpty());
    }

    void turningOffWhileOffReleasesNothing() {
        QSignalSpy changed(m_alert, &HighAlert::changed);
        m_alert->turnOff();
        // Turning off reports a change even when it was off already, but there is no hold to
        // release.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!m_alert->isActive());
        QCOMPARE(m_inhibitor->releases(), 0);
    }

    // A refused hold changes nothing: the old hold and its time run on.
    void aRefusedHoldLeavesTheOldStateRunning() {
        m_alert->turnOn(900);
        m_inhibitor->setRefusing(true);
        QSignalSpy changed(m_alert, &HighAlert::changed);
        m_alert->turnOn(std::nullopt);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_alert->end(), at(900));
        QCOMPARE(m_inhibitor->held().size(), 1);
        // Counted from the first turnOn(), as the refused request moved no time.
        m_clock->advance(900);
        QVERIFY(!m_alert->isActive());
        QVERIFY(m_inhibitor->held().isEmpty());
    }

    // Holds that arrive after a later request or a switch-off are let go at
    // once, so none is kept that nothing will release.
    void aHoldForAnOlderRequestIsLetGo() {
        // Requests now wait for answerPending(), so several can be open at once.
        m_inhibitor->setDeferred(true);
        m_alert->turnOn(std::nullopt);
        m_alert->turnOff();
        m_alert->turnOn(900);
        m_alert->turnOn(1800);
        m_inhibitor->answerPending();
        QVERIFY(m_alert->isActive());
        QCOMPARE(m_alert->end(), at(1800));
        QCOMPARE(m_inhibitor->held().size(), 1);
        // Three requests bring three holds; those for the unlimited and the 900 s request go back,
        // and the one for 1800 s stays.
        QCOMPARE(m_inhibitor->releases(), 2);

        // The 1800 s hold is still in place here, so turnOff() has to let that one go as well as
        // the one still to arrive.
        m_alert->turnOn(900);
        m_alert->turnOff();
        m_inhibitor->answerPending();
        QVERIFY(!m_alert->isActive());
        QVERIFY(m_inhibitor->held().isEmpty());
    }

    // The chosen time runs on while the machine sleeps.
    void aSleepPastTheEndEndsItOnWaking() {
        m_alert->turnOn(900);
        m_clock->advance(100);
        // 100 s awake and 1000 s asleep make 1100 s, past the end at 900.
        m_clock->suspend(1000);
        m_sleep->wake();
        // Adds no time; it only gives the clock a chance to run what is due.
        m_clock->advance(0);
        QVERIFY(!m_alert->isActive());
        QVERIFY(m_inhibitor->held().isEmpty());
    }

    void theOfferedLengths() {
        const QList<HighAlert::Duration>& offered = HighAlert::durations();
        QCOMPARE(offered.size(), 6);
        QCOMPARE(offered.first().label, L("Unbegrenzt"));
        QCOMPARE(offered.first().seconds, std::nullopt);
        QList<double> seconds;
        // Starts at 1 because the first entry has no seconds, and reading an empty optional is
        // undefined.
        for (qsizetype i = 1; i < offered.size(); ++i)
            seconds << *offered[i].seconds;
        QCOMPARE(seconds, (QList<double>{900, 1800, 3600, 7200, 14400}));
        QCOMPARE(offered[3].label, L("1 Stunde"));
    }
};

KELTO_TEST(HighAlertTest)
#include "HighAlertTest.moc"
