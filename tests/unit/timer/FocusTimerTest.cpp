/*
 * Drives a FocusTimer through starting, pausing, running out, sleep and restart, on a clock that
 * moves only when a test moves it. The timer gets its time from a counting wrapper around that
 * clock, its stored state from a settings file in a temporary home, and fakes for sound, haptics
 * and sleep. Its alerts land in a list through a callback. A test acts on the timer, moves the
 * clock, and then compares the timer, the stored values and the fakes. The clock has to move past
 * a moment before what is due at that moment can be seen.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/shell/HapticFeedback.h"
#include "model/timer/FocusTimer.h"
#include "platform/fake/FakeAlarmSound.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeSleepWatch.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace kelto;

using Phase = FocusTimer::Phase;

namespace {

// A clock that counts how often its timers are started, so a test sees
// whether the store waits on one timer or wakes up again and again.
class CountingClock final : public Clock {
public:
    // Keeps a reference only, so the wrapped clock has to outlive this one; cleanup() resets them
    // in that order.
    explicit CountingClock(ManualClock& clock) : m_clock(clock) {}

    QDateTime now() const override { return m_clock.now(); }
    double monotonicSeconds() const override { return m_clock.monotonicSeconds(); }
    double bootSeconds() const override { return m_clock.bootSeconds(); }
    // Every timer made here shares the one counter, so starts() is the sum over all of them, also
    // across a relaunch of the store.
    std::unique_ptr<ClockTimer> makeTimer() const override {
        return std::make_unique<Timer>(m_clock.makeTimer(), m_starts);
    }

    int starts() const { return m_starts; }

private:
    class Timer final : public ClockTimer {
    public:
        // The inner timer's timeout is passed on signal to signal, so a listener connected to this
        // wrapper is called just as if it held the inner timer.
        Timer(std::unique_ptr<ClockTimer> inner, int& starts) : m_inner(std::move(inner)), m_starts(starts) {
            connect(m_inner.get(), &ClockTimer::timeout, this, &ClockTimer::timeout);
        }
        // A start of a timer that is already active counts as well, so arming it anew at each tick
        // could not go unnoticed.
        void start(double seconds) override {
            ++m_starts;
            m_inner->start(seconds);
        }
        void stop() override { m_inner->stop(); }
        bool isActive() const override { return m_inner->isActive(); }
        void setPrecise(bool precise) override { m_inner->setPrecise(precise); }

    private:
        std::unique_ptr<ClockTimer> m_inner;
        // Refers to the counter inside the CountingClock, so a timer must not be started once that
        // clock is gone.
        int& m_starts;
    };

    ManualClock& m_clock;
    // Mutable because makeTimer() is const and yet hands out a reference through which the timers
    // change the count.
    mutable int m_starts = 0;
};

}  // namespace

// Qt Test calls init() before and cleanup() after each test function, and for data-driven ones
// around each row, so no row sees the settings, alerts or clock of another.
class FocusTimerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<CountingClock> m_countingClock;
    std::unique_ptr<Defaults> m_defaults;
    std::shared_ptr<FakeHaptics> m_haptics;
    std::unique_ptr<HapticFeedback> m_feedback;
    std::unique_ptr<FakeAlarmSound> m_sound;
    std::unique_ptr<FakeSleepWatch> m_sleep;
    // Holds references to most of the objects above, which is why launch(), restartAfter() and
    // cleanup() let go of it first.
    std::unique_ptr<FocusTimer> m_timer;
    QList<NotchAlert> m_alerts;

    FocusTimer& timer() { return *m_timer; }
    int sounds() const { return m_sound->plays(); }

    // A store as the program makes one at launch, over the current settings.
    void launch() {
        // The old timer goes before the next line replaces the feedback object it was given. This
        // also keeps two timers from following the clock and the sleep watch at once.
        m_timer.reset();
        m_feedback = std::make_unique<HapticFeedback>(*m_defaults, *m_haptics);
        m_timer = std::make_unique<FocusTimer>(*m_defaults, *m_countingClock, *m_feedback, *m_sound, *m_sleep,
                                               [this](const NotchAlert& alert) { m_alerts.append(alert); });
    }

    // Quits, reads the settings back from their file and launches again.
    void restartAfter(double seconds) {
        // The timer is destroyed first because the Defaults object it was given is replaced below.
        m_timer.reset();
        QVERIFY(m_defaults->flush());
        // A new object on the same path knows only what flush() wrote, so a value the timer failed
        // to store is missing after the restart.
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        // Registered defaults belong to the object that was replaced, so they are set again just
        // as in init().
        RawDefaults(*m_defaults).registerDefaults({{"notchHaptics", true}});
        // Time passes while no timer exists; a countdown whose end falls into this gap has nobody
        // to notice it.
        m_clock->advance(seconds);
        launch();
    }

    // The store's timer fires on its own when the clock passes its time.
    void advance(double seconds) { m_clock->advance(seconds); }

    // A suspend of `seconds` and the wake-up the sleep watch reports after it.
    void sleepFor(double seconds) {
        // A suspend moves the wall clock on but not the time the clock's timers wait by, so the
        // end can pass without a timer firing.
        m_clock->suspend(seconds);
        m_sleep->wake();
        // Adds no time, but gives a timer that the wake-up armed for a moment already reached its
        // chance to fire.
        advance(0);
    }

    double stored(const char* key) const { return RawDefaults(*m_defaults).number(QString::fromLatin1(key)); }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_clock = std::make_unique<ManualClock>();
        m_countingClock = std::make_unique<CountingClock>(*m_clock);
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        RawDefaults(*m_defaults).registerDefaults({{"notchHaptics", true}});
        m_haptics = std::make_shared<FakeHaptics>();
        m_sound = std::make_unique<FakeAlarmSound>();
        m_sleep = std::make_unique<FakeSleepWatch>();
        m_alerts.clear();
        launch();
    }

    // Takes things down in the reverse order of init(), users before what they use: the timer
    // before its sleep watch, sound, feedback and settings, and the counting clock before the
    // clock it wraps.
    void cleanup() {
        m_timer.reset();
        m_sleep.reset();
        m_sound.reset();
        m_feedback.reset();
        m_haptics.reset();
        m_defaults.reset();
        m_countingClock.reset();
        m_clock.reset();
        m_home.reset();
    }

    // Lengths are in seconds. A value outside the range is moved to the nearer bound, not refused:
    // 0.5 min would be 30 s and becomes 60, and 1000 min would be 60000 s and becomes 43200.
    void startKeepsTheLengthWithinOneToTwelveHours_data() {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("length");
        QTest::newRow("half a minute") << 0.5 << 60.0;
        QTest::newRow("one minute") << 1.0 << 60.0;
        QTest::newRow("fraction kept") << 1.5 << 90.0;
        QTest::newRow("twelve hours") << 720.0 << 43200.0;
        QTest::newRow("beyond twelve hours") << 1000.0 << 43200.0;
    }

    void startKeepsTheLengthWithinOneToTwelveHours() {
        QFETCH(double, minutes);
        QFETCH(double, length);
        // The clock stands still between this line and start(), so the expected end can be worked
        // out exactly.
        const QDateTime startedAt = m_clock->now();
        timer().start(minutes, Phase::Rest);
        QCOMPARE(timer().length(), length);
        QCOMPARE(timer().end(), startedAt.addMSecs(qint64(length * 1000)));
        QCOMPARE(timer().phase(), Phase::Rest);
        QVERIFY(timer().running());
        QCOMPARE(timer().paused(), std::nullopt);
        QCOMPARE(stored("notchTimerLength"), length);
        // The end is stored as seconds since the epoch. toSecsSinceEpoch() drops milliseconds, so
        // this comparison needs the clock to stand on a whole second.
        QCOMPARE(stored("notchTimerEnd"), startedAt.toSecsSinceEpoch() + length);
        QCOMPARE(stored("notchTimerPaused"), 0.0);
        QCOMPARE(RawDefaults(*m_defaults).string("notchTimerPhase"), QString("rest"));
    }

    void startIgnoresMinutesThatAreNoPositiveNumber_data() {
        QTest::addColumn<double>("minutes");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -5.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
    }

    // Uses a countdown already under way to show that a refused start() changes nothing: neither
    // length nor phase, and 600 - 60 = 540 s are still left.
    void startIgnoresMinutesThatAreNoPositiveNumber() {
        QFETCH(double, minutes);
        timer().start(10, Phase::Rest);
        advance(60);
        const std::optional<QDateTime> end = timer().end();
        timer().start(minutes, Phase::Focus);
        QCOMPARE(timer().length(), 600.0);
        QCOMPARE(timer().phase(), Phase::Rest);
        QCOMPARE(timer().end(), end);
        QCOMPARE(timer().remaining(m_clock->now()), 540.0);
    }

    void pausedCountdownKeepsItsSecondsUntilResumed() {
        timer().start(10, Phase::Focus);
        timer().togglePause();
        QCOMPARE(timer().paused(), 600.0);
        // A paused countdown still counts as running; only paused() tells the two states apart.
        QVERIFY(timer().running());
        // Of the two stored values one is 0 at a time: pausing clears the end and stores the 600 s
        // left, resuming does the reverse.
        QCOMPARE(stored("notchTimerEnd"), 0.0);
        QCOMPARE(stored("notchTimerPaused"), 600.0);

        advance(3600);
        QCOMPARE(timer().remaining(m_clock->now()), 600.0);
        QVERIFY(m_alerts.isEmpty());

        timer().togglePause();
        QCOMPARE(timer().paused(), std::nullopt);
        // Resuming sets a new end counted from now, so the hour spent paused does not shorten the
        // countdown.
        QCOMPARE(timer().end(), m_clock->now().addSecs(600));
        QCOMPARE(stored("notchTimerPaused"), 0.0);
        advance(599.9);
        QVERIFY(timer().running());
        advance(0.1);
        QVERIFY(!timer().running());
        QCOMPARE(m_alerts.size(), 1);
    }

    void pauseWhileStoppedLeavesTheTimerStopped() {
        timer().togglePause();
        QVERIFY(!timer().running());
        QCOMPARE(timer().paused(), std::nullopt);
        QCOMPARE(timer().remaining(m_clock->now()), 0.0);
    }

    void setRemainingStartsOverWithTheNewLength_data() {
        QTest::addColumn<bool>("pausedBefore");
        QTest::newRow("counting down") << false;
        QTest::newRow("paused") << true;
    }

    // The new minutes replace both the time left and the full length, so 25 min becomes 300 s,
    // while the phase and the paused state stay as they were.
    void setRemainingStartsOverWithTheNewLength() {
        QFETCH(bool, pausedBefore);
        timer().start(25, Phase::Rest);
        advance(100);
        if (pausedBefore)
            timer().togglePause();
        timer().setRemaining(5);
        QCOMPARE(timer().length(), 300.0);
        QCOMPARE(timer().phase(), Phase::Rest);
        // Holds in both rows: even when paused, end() gives the moment the countdown would end if
        // it went on now.
        QCOMPARE(timer().end(), m_clock->now().addSecs(300));
        QCOMPARE(timer().paused().has_value(), pausedBefore);
        // Asks about a moment 60 s ahead without moving the clock: counting down leaves 300 - 60 =
        // 240 s, paused still 300.
        QCOMPARE(timer().remaining(m_clock->now().addSecs(60)), pausedBefore ? 300.0 : 240.0);
        QCOMPARE(stored("notchTimerLength"), 300.0);
        QCOMPARE(stored("notchTimerPaused"), pausedBefore ? 300.0 : 0.0);

        advance(300);
        QCOMPARE(m_alerts.size(), pausedBefore ? 0 : 1);
    }

    // Unlike start(), which moves too long a time to twelve hours, setRemaining() ignores such a
    // value altogether: 721 min leaves the countdown alone.
    void setRemainingIgnoresOutOfRangeMinutesAndAStoppedTimer_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("minutes");
        QTest::newRow("zero") << true << 0;
        QTest::newRow("beyond twelve hours") << true << 721;
        QTest::newRow("negative") << true << -1;
        QTest::newRow("stopped") << false << 5;
    }

    void setRemainingIgnoresOutOfRangeMinutesAndAStoppedTimer() {
        QFETCH(bool, running);
        QFETCH(int, minutes);
        // Started in the stopped row too, so that there is a length to compare: stop() keeps the
        // 1500 s, and setRemaining() must not replace them.
        timer().start(25, Phase::Focus);
        if (!running)
            timer().stop();
        const std::optional<QDateTime> end = timer().end();
        timer().setRemaining(minutes);
        QCOMPARE(timer().length(), 1500.0);
        QCOMPARE(timer().end(), end);
        QCOMPARE(timer().running(), running);
        QCOMPARE(stored("notchTimerLength"), 1500.0);
    }

    void runOutAlertsOnceAndFlagsTheEndForSixSeconds() {
        timer().start(25, Phase::Focus);
        // The spies are attached after start(), so they count only what the run-out itself
        // changes.
        QSignalSpy endChanges(&timer(), &FocusTimer::endChanged);
        QSignalSpy justFinishedChanges(&timer(), &FocusTimer::justFinishedChanged);
        advance(1499.9);
        QVERIFY(timer().running());
        QVERIFY(m_alerts.isEmpty());
        // With 0.1 s left, a moment 1 s ahead lies beyond the end; the answer stops at 0 and does
        // not go negative.
        QCOMPARE(timer().remaining(m_clock->now().addSecs(1)), 0.0);

        advance(0.1);
        QVERIFY(!timer().running());
        QVERIFY(timer().finished());
        QVERIFY(timer().justFinished());
        QCOMPARE(endChanges.size(), 1);
        // Only the end is cleared. Length and phase stay, and finished() can tell a countdown that
        // ran out from one that was stopped.
        QCOMPARE(stored("notchTimerEnd"), 0.0);
        QCOMPARE(stored("notchTimerLength"), 1500.0);
        QCOMPARE(timer().phase(), Phase::Focus);
        QCOMPARE(sounds(), 1);
        QCOMPARE(m_haptics->calls(), (QList<FakeHaptics::Call>{{HapticPattern::Alignment, HapticTiming::Now}}));
        QCOMPARE(m_alerts.size(), 1);
        const NotchAlert& alert = m_alerts.first();
        QCOMPARE(alert.symbol, "timer");
        QCOMPARE(alert.title, "Timer abgelaufen");
        QCOMPARE(alert.subtitle, "25 min · Fokus");
        QCOMPARE(alert.tint, NotchAlert::Tint::Orange);
        QCOMPARE(alert.duration, 6.0);
        QVERIFY(!alert.action && !alert.key && !alert.level && !alert.mirrorId);

        // 5.9 s and 0.1 s bracket the 6 s of justFinished(), the same span as the alert's
        // duration. finished() has no such limit and stays true.
        advance(5.9);
        QVERIFY(timer().justFinished());
        advance(0.1);
        QVERIFY(!timer().justFinished());
        QVERIFY(timer().finished());
        advance(3600);
        QCOMPARE(m_alerts.size(), 1);
        QCOMPARE(sounds(), 1);
        // One change when the flag goes up and one when it comes down; the hour after that adds
        // none.
        QCOMPARE(justFinishedChanges.size(), 2);
    }

    // The subtitle shows the length set at the start, rounded to whole minutes: 1.5 gives 2 and
    // 1.25 gives 1, though the countdown itself runs the exact 90 s or 75 s.
    void alertNamesTheWholeMinutesAndThePhase_data() {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("rest") << 5.0 << Phase::Rest << "5 min · Pause";
        QTest::newRow("half rounds up") << 1.5 << Phase::Focus << "2 min · Fokus";
        QTest::newRow("quarter rounds down") << 1.25 << Phase::Focus << "1 min · Fokus";
    }

    void alertNamesTheWholeMinutesAndThePhase() {
        QFETCH(double, minutes);
        QFETCH(Phase, phase);
        QFETCH(QString, subtitle);
        timer().start(minutes, phase);
        advance(minutes * 60);
        QCOMPARE(m_alerts.size(), 1);
        QCOMPARE(m_alerts.first().subtitle, subtitle);
    }

    // The sound is off only for a stored bool false. An absent value, the number 0 and the text
    // "false" all leave it on. The haptics need both their setting and a device, and neither
    // switch affects the other signal or the alert.
    void soundAndHapticsFollowTheirSettings_data() {
        QTest::addColumn<QVariant>("sound");
        QTest::addColumn<bool>("haptics");
        QTest::addColumn<bool>("hapticsInstalled");
        QTest::addColumn<int>("expectedSounds");
        QTest::addColumn<int>("expectedHaptics");
        QTest::newRow("sound absent") << QVariant() << true << true << 1 << 1;
        QTest::newRow("sound on") << QVariant(true) << true << true << 1 << 1;
        QTest::newRow("sound off") << QVariant(false) << true << true << 0 << 1;
        QTest::newRow("sound zero, not a bool") << QVariant(qint64(0)) << true << true << 1 << 1;
        QTest::newRow("sound text off") << QVariant(QString("false")) << true << true << 1 << 1;
        QTest::newRow("haptics off") << QVariant() << false << true << 1 << 0;
        QTest::newRow("no haptic device") << QVariant() << true << false << 1 << 0;
    }

    void soundAndHapticsFollowTheirSettings() {
        QFETCH(QVariant, sound);
        QFETCH(bool, haptics);
        QFETCH(bool, hapticsInstalled);
        QFETCH(int, expectedSounds);
        QFETCH(int, expectedHaptics);
        // An invalid QVariant stands for a key that was never written, so nothing is set for it.
        if (sound.isValid())
            RawDefaults(*m_defaults).set("notchTimerSound", sound);
        RawDefaults(*m_defaults).set("notchHaptics", haptics);
        if (!hapticsInstalled)
            m_haptics->setAvailable(false);
        timer().start(1, Phase::Focus);
        advance(60);
        QCOMPARE(sounds(), expectedSounds);
        QCOMPARE(m_haptics->calls().size(), expectedHaptics);
        QCOMPARE(m_alerts.size(), 1);
    }

    // Each operation comes 2 s into the 6 s after the run-out. A pause toggle ends the
    // just-finished time but leaves finished() true, while start and stop clear both.
    // setRemaining() is ignored on a stopped timer and so leaves both flags standing.
    void operationAfterTheRunOutEndsTheJustFinishedTime_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("justFinished");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("running");
        QTest::newRow("start") << "start" << false << false << true;
        QTest::newRow("stop") << "stop" << false << false << false;
        QTest::newRow("toggle pause") << "togglePause" << false << true << false;
        QTest::newRow("set remaining, ignored") << "setRemaining" << true << true << false;
    }

    void operationAfterTheRunOutEndsTheJustFinishedTime() {
        QFETCH(QString, operation);
        QFETCH(bool, justFinished);
        QFETCH(bool, finished);
        QFETCH(bool, running);
        timer().start(1, Phase::Focus);
        advance(60);
        advance(2);
        if (operation == "start")
            timer().start(1, Phase::Focus);
        else if (operation == "stop")
            timer().stop();
        else if (operation == "togglePause")
            timer().togglePause();
        else
            timer().setRemaining(5);
        QCOMPARE(timer().justFinished(), justFinished);
        QCOMPARE(timer().finished(), finished);
        QCOMPARE(timer().running(), running);
        // The cut-short time does not come back, and a new countdown alarms afresh.
        advance(10);
        QVERIFY(!timer().justFinished());
        // The 10 s above and these 50 s make up the one minute of the countdown from the "start"
        // row, which brings the second alert; the other rows keep their single one.
        advance(50);
        QCOMPARE(m_alerts.size(), running ? 2 : 1);
    }

    // The store waits on one timer to the end, not on a wake-up each second.
    void countdownWaitsOnOneTimerToItsEnd() {
        // Taken as a base, so that the test does not depend on whether launching already started a
        // timer.
        const int startsBefore = m_countingClock->starts();
        timer().start(25, Phase::Focus);
        QCOMPARE(m_countingClock->starts(), startsBefore + 1);
        // Moves on in single seconds to 1499 of 1500, giving a timer that ticks each second every
        // chance to raise the count.
        for (int second = 0; second < 1499; ++second)
            advance(1);
        QVERIFY(timer().running());
        QCOMPARE(sounds(), 0);
        QCOMPARE(m_countingClock->starts(), startsBefore + 1);

        advance(1);
        QVERIFY(!timer().running());
        QCOMPARE(sounds(), 1);
        QCOMPARE(m_alerts.size(), 1);
        // The same timer then waits once more, for the end of the
        // just-finished time, and then for nothing.
        QCOMPARE(m_countingClock->starts(), startsBefore + 2);
        advance(3600);
        QVERIFY(!timer().justFinished());
        // Still only two starts after an hour: one for the 1500 s, one for the 6 s.
        QCOMPARE(m_countingClock->starts(), startsBefore + 2);
        QCOMPARE(sounds(), 1);
    }

    void alarmPlaysTheThemesAlarmClockSound() {
        timer().start(1, Phase::Focus);
        advance(60);
        QCOMPARE(m_sound->soundedEvents(), QStringList{"alarm-clock-elapsed"});
        QCOMPARE(m_sound->descriptions(), QStringList{"Timer abgelaufen"});
    }

    // The second sound is tried only when the theme lacks the first. The order in "tried" matters,
    // and the two failure rows differ in it: a missing sound leads on to "complete", a failing
    // server ends the attempt.
    void alarmFallsBackToCompleteWithoutTheAlarmClockSound_data() {
        QTest::addColumn<QStringList>("theme");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<QString>("sounded");
        const QStringList both{"alarm-clock-elapsed", "complete"};
        QTest::newRow("alarm clock sound") << both << false << QStringList{"alarm-clock-elapsed"}
                                           << "alarm-clock-elapsed";
        QTest::newRow("only complete") << QStringList{"complete"} << false << both << "complete";
        QTest::newRow("neither") << QStringList{"bell"} << false << both << "";
        // A sound server that fails fails the second sound too: not tried.
        QTest::newRow("no sound server") << both << true << QStringList{"alarm-clock-elapsed"} << "";
    }

    void alarmFallsBackToCompleteWithoutTheAlarmClockSound() {
        QFETCH(QStringList, theme);
        QFETCH(bool, failing);
        QFETCH(QStringList, tried);
        QFETCH(QString, sounded);
        m_sound->setThemeSounds(theme);
        m_sound->setFailing(failing);
        timer().start(1, Phase::Focus);
        advance(60);
        // Counts alarms and not names tried: "only complete" goes through two names and is still
        // one play.
        QCOMPARE(sounds(), 1);
        QCOMPARE(m_sound->triedEvents(), tried);
        QCOMPARE(m_sound->soundedEvents(), QStringList{sounded});
        // Whatever sounded, the rest of the alarm goes on.
        QVERIFY(timer().finished());
        QVERIFY(timer().justFinished());
        QCOMPARE(m_alerts.size(), 1);
    }

    // The timer stands still while the machine sleeps; the wake-up starts it
    // anew for what is left of the countdown.
    void wakeUpRearmsTheEnd() {
        timer().start(10, Phase::Focus);
        advance(60);
        sleepFor(240);
        QVERIFY(timer().running());
        // 600 s less 60 s awake and 240 s asleep. Without the new start the timer would still wait
        // 540 s and sound 240 s late.
        QCOMPARE(timer().remaining(m_clock->now()), 300.0);
        advance(299.9);
        QVERIFY(timer().running());
        QCOMPARE(sounds(), 0);
        advance(0.1);
        QVERIFY(!timer().running());
        QCOMPARE(sounds(), 1);
        QCOMPARE(m_alerts.size(), 1);
        advance(3600);
        QCOMPARE(sounds(), 1);
    }

    void wakeUpAfterTheEndRunsOutAtOnce() {
        timer().start(5, Phase::Rest);
        advance(60);
        // The end comes 240 s into the sleep, long before the wake-up, yet the countdown is not
        // dropped: the alarm and the alert follow on waking.
        sleepFor(3600);
        QVERIFY(!timer().running());
        QVERIFY(timer().finished());
        QVERIFY(timer().justFinished());
        QCOMPARE(sounds(), 1);
        QCOMPARE(m_alerts.size(), 1);
        QCOMPARE(m_alerts.first().subtitle, "5 min · Pause");
        // The just-finished time is counted from the wake-up, when the run-out was noticed, and
        // not from the end that had long passed.
        advance(6);
        QVERIFY(!timer().justFinished());
        QCOMPARE(sounds(), 1);
    }

    void wakeUpEndsAJustFinishedTimeThatPassedDuringSleep() {
        timer().start(1, Phase::Focus);
        advance(60);
        QVERIFY(timer().justFinished());
        // 10 s of sleep outlast the 6 s, so the flag falls at the wake-up itself; the alarm is not
        // played a second time.
        sleepFor(10);
        QVERIFY(!timer().justFinished());
        QVERIFY(timer().finished());
        QCOMPARE(sounds(), 1);
    }

    // Without a wake-up notice (no logind) the timer still fires, only late:
    // after the countdown's time has passed on the steady clock too.
    void sleepWithoutNoticeRunsOutWhenTheTimerFires() {
        timer().start(10, Phase::Focus);
        m_clock->suspend(300);
        advance(299);
        QVERIFY(timer().running());
        // On the wall clock 300 + 299 = 599 s have passed, so 1 s is left, but the timer has
        // waited only 299 s of its 600.
        QCOMPARE(timer().remaining(m_clock->now()), 1.0);
        // 299 + 301 = 600 s, the timer's full wait. On the wall clock the end went by 300 s
        // earlier.
        advance(301);
        QVERIFY(!timer().running());
        QCOMPARE(sounds(), 1);
    }

    // Neither state has a timer waiting, so the wake-up must not start one: the paused countdown
    // keeps its 600 s through an hour of sleep.
    void wakeUpWhilePausedOrStoppedChangesNothing() {
        timer().start(10, Phase::Focus);
        timer().togglePause();
        sleepFor(3600);
        QCOMPARE(timer().paused(), 600.0);
        timer().stop();
        sleepFor(3600);
        QVERIFY(!timer().running());
        QCOMPARE(sounds(), 0);
        QVERIFY(m_alerts.isEmpty());
    }

    // A listener that starts the next countdown as soon as the end goes:
    // the new countdown stands, and the old one's alarm still sounds.
    void countdownStartedByAListenerOfTheRunOutStands() {
        timer().start(1, Phase::Focus);
        bool restarted = false;
        connect(&timer(), &FocusTimer::endChanged, this, [&] {
            // endChanged also comes when a countdown starts, so the missing end picks out the
            // run-out. The flag limits this to one restart; without it the second run-out below
            // would start a third countdown.
            if (!timer().end() && !restarted) {
                restarted = true;
                timer().start(5, Phase::Rest);
            }
        });
        advance(60);
        QVERIFY(restarted);
        QVERIFY(timer().running());
        // The old run-out must not leave its flags on the countdown that the listener has started
        // meanwhile.
        QVERIFY(!timer().finished());
        QVERIFY(!timer().justFinished());
        QCOMPARE(timer().phase(), Phase::Rest);
        QCOMPARE(stored("notchTimerEnd"), double(timer().end()->toMSecsSinceEpoch()) / 1000);
        QCOMPARE(sounds(), 1);
        QCOMPARE(m_alerts.size(), 1);
        // The alert names the countdown that ran out, 1 min of focus, although length and phase
        // already belong to the 5 min rest.
        QCOMPARE(m_alerts.first().subtitle, "1 min · Fokus");

        advance(299.9);
        QCOMPARE(sounds(), 1);
        advance(0.1);
        QCOMPARE(sounds(), 2);
        QCOMPARE(m_alerts.size(), 2);
        QVERIFY(timer().justFinished());
    }

    // The sleep watch is followed only while the store waits on its timer.
    void sleepIsWatchedOnlyWhileWaiting() {
        QCOMPARE(m_sleep->watcherCount(), 0);
        timer().start(1, Phase::Focus);
        QCOMPARE(m_sleep->watcherCount(), 1);
        timer().togglePause();
        QCOMPARE(m_sleep->watcherCount(), 0);
        timer().togglePause();
        QCOMPARE(m_sleep->watcherCount(), 1);
        // A new time left starts the wait over but must not add a second watcher.
        timer().setRemaining(2);
        QCOMPARE(m_sleep->watcherCount(), 1);
        advance(120);
        QVERIFY(timer().justFinished());
        // The 6 s after the run-out are a wait as well, so the sleep watch is still followed until
        // they are over.
        QCOMPARE(m_sleep->watcherCount(), 1);
        advance(6);
        QCOMPARE(m_sleep->watcherCount(), 0);
        timer().start(1, Phase::Focus);
        timer().stop();
        QCOMPARE(m_sleep->watcherCount(), 0);
        timer().start(1, Phase::Focus);
        // Destroying the store in the middle of a countdown has to end the watching too, or the
        // sleep watch would keep a watcher whose store is gone.
        m_timer.reset();
        QCOMPARE(m_sleep->watcherCount(), 0);
    }

    void restartResumesARunningCountdown() {
        timer().start(5, Phase::Rest);
        advance(60);
        const std::optional<QDateTime> end = timer().end();
        restartAfter(30);
        // What is stored is the moment of the end, not the seconds left, so the 30 s away count:
        // 300 - 60 - 30 = 210 s.
        QCOMPARE(timer().end(), end);
        QCOMPARE(timer().paused(), std::nullopt);
        QCOMPARE(timer().length(), 300.0);
        QCOMPARE(timer().phase(), Phase::Rest);
        QCOMPARE(timer().remaining(m_clock->now()), 210.0);
        advance(209.9);
        QVERIFY(m_alerts.isEmpty());
        QCOMPARE(sounds(), 0);
        advance(0.1);
        QCOMPARE(m_alerts.size(), 1);
        QCOMPARE(m_alerts.first().subtitle, "5 min · Pause");
        QCOMPARE(sounds(), 1);
    }

    // A countdown restored at launch waits for its end like a started one,
    // also across a sleep.
    void restoredCountdownPlaysAtItsEndAfterASleep() {
        timer().start(5, Phase::Focus);
        restartAfter(60);
        QCOMPARE(m_sleep->watcherCount(), 1);
        // 300 s less 60 s away and 120 s asleep leaves 120 s, bracketed below by 119.9 and 0.1.
        sleepFor(120);
        advance(119.9);
        QCOMPARE(sounds(), 0);
        advance(0.1);
        QCOMPARE(sounds(), 1);
        QCOMPARE(m_alerts.size(), 1);
    }

    void restartKeepsAPausedCountdownPaused() {
        timer().start(25, Phase::Focus);
        advance(900);
        timer().togglePause();
        // A whole day passes, but a paused countdown is stored as seconds left, 1500 - 900 = 600,
        // and so loses nothing.
        restartAfter(86400);
        QVERIFY(timer().running());
        QCOMPARE(timer().paused(), 600.0);
        QCOMPARE(timer().remaining(m_clock->now()), 600.0);
        advance(3600);
        QVERIFY(m_alerts.isEmpty());
        timer().togglePause();
        advance(600);
        QCOMPARE(m_alerts.size(), 1);
    }

    // One second past the 300 s is enough. Unlike an end that passes during sleep, one that passes
    // while the program is not running brings no sound, no alert and no finished(); only the
    // length is kept.
    void restartDropsACountdownThatEndedMeanwhile() {
        timer().start(5, Phase::Focus);
        restartAfter(301);
        QVERIFY(!timer().running());
        QVERIFY(!timer().finished());
        QVERIFY(!timer().justFinished());
        QCOMPARE(timer().length(), 300.0);
        advance(3600);
        QVERIFY(m_alerts.isEmpty());
        QCOMPARE(sounds(), 0);
    }

    void restoreReadsOddStoredValuesAsStoppedOrFocus_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("running");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<double>("length");
        // Qt Test runs a data function before init(), so m_clock does not exist yet. The fresh
        // clock gives the same time only because each ManualClock starts at the same moment.
        const qint64 now = ManualClock().now().toSecsSinceEpoch();
        QTest::newRow("nothing stored") << QVariantMap{} << false << Phase::Focus << 0.0;
        QTest::newRow("unknown phase") << QVariantMap{{"notchTimerPhase", "REST"}} << false << Phase::Focus << 0.0;
        // The bounds of start() are not applied on reading: 5 s stays 5 s.
        QTest::newRow("length not clamped")
            << QVariantMap{{"notchTimerLength", 5.0}, {"notchTimerPhase", "rest"}} << false << Phase::Rest << 5.0;
        QTest::newRow("end as text") << QVariantMap{{"notchTimerEnd", "soon"}} << false << Phase::Focus << 0.0;
        // An integer is taken as an end just like a double, and the countdown runs even with no
        // length stored.
        QTest::newRow("end as whole number")
            << QVariantMap{{"notchTimerEnd", now + 60}} << true << Phase::Focus << 0.0;
        QTest::newRow("past end, negative pause")
            << QVariantMap{{"notchTimerEnd", double(now - 1)}, {"notchTimerPaused", -5.0}} << false << Phase::Focus
            << 0.0;
        // 1e300 seconds fit into a double but into no QDateTime, so such a value has to be refused
        // before it is turned into a date.
        QTest::newRow("end beyond any date") << QVariantMap{{"notchTimerEnd", 1e300}} << false << Phase::Focus << 0.0;
        QTest::newRow("pause beyond any date")
            << QVariantMap{{"notchTimerPaused", 1e300}} << false << Phase::Focus << 0.0;
    }

    void restoreReadsOddStoredValuesAsStoppedOrFocus() {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, running);
        QFETCH(Phase, phase);
        QFETCH(double, length);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            RawDefaults(*m_defaults).set(it.key(), it.value());
        // init() has already launched a timer over empty settings; a second launch is needed for
        // the values to be read.
        launch();
        QCOMPARE(timer().running(), running);
        QCOMPARE(timer().phase(), phase);
        QCOMPARE(timer().length(), length);
        QCOMPARE(timer().paused(), std::nullopt);
        QCOMPARE(FocusTimer::format(timer().remaining(m_clock->now())), running ? "1:00" : "0:00");
    }

    // Rounding up keeps 0:00 for a countdown with nothing left: 0.1 s still shows 0:01. It comes
    // before the split into hours and minutes, so 3599.5 becomes 3600 and shows 1:00:00, not
    // 60:00. Negative values and NaN show 0:00.
    void formatRoundsUpToWholeSeconds_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0:00";
        QTest::newRow("a tenth") << 0.1 << "0:01";
        QTest::newRow("just under a minute") << 59.5 << "1:00";
        QTest::newRow("25 minutes") << 1500.0 << "25:00";
        QTest::newRow("just under an hour") << 3599.5 << "1:00:00";
        QTest::newRow("hours") << 3661.0 << "1:01:01";
        QTest::newRow("twelve hours") << 43200.0 << "12:00:00";
        QTest::newRow("negative") << -3.0 << "0:00";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0:00";
    }

    void formatRoundsUpToWholeSeconds() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(FocusTimer::format(seconds), text);
    }
};

KELTO_TEST(FocusTimerTest)
#include "FocusTimerTest.moc"
