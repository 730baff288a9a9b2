/*
 * Drives the focus timer with a manual clock, with one of its two backends real and the other a
 * fake in each test. One test lets a countdown run out and reads the resulting stream from the
 * sound server; the other has the logind mock announce sleep and wake-up and checks that the
 * countdown then ends once. Each timer is local to its test, so it is gone before cleanup() frees
 * the shared objects it was built on.
 */
#include "LogindMock.h"
#include "SoundStreams.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "model/shell/HapticFeedback.h"
#include "model/timer/FocusTimer.h"
#include "platform/fake/FakeAlarmSound.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeSleepWatch.h"
#include "platform/linux/LinuxAlarmSound.h"
#include "platform/linux/LinuxSleepWatch.h"
#include "support/PrivateBus.h"
#include "support/PulseDaemon.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelto;

// The focus timer over the real desktop backends: the countdown's end
// sounds in a private PulseAudio server, and logind's wake-up on a private
// system bus starts its end timer anew.
class FocusTimerDesktopTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<FakeHaptics> m_haptics;
    std::unique_ptr<HapticFeedback> m_feedback;
    // Filled by the callback that makeTimer() hands to the timer, so its size tells how often an
    // end was announced.
    QList<NotchAlert> m_alerts;

    // The timer is built on references to the sound and the sleep watch, so callers declare both
    // before it; init() must have run for the other parts.
    std::unique_ptr<FocusTimer> makeTimer(AlarmSound& sound, SleepWatch& sleep) {
        return std::make_unique<FocusTimer>(*m_defaults, *m_clock, *m_feedback, sound, sleep,
                                            [this](const NotchAlert& alert) { m_alerts.append(alert); });
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_clock = std::make_unique<ManualClock>();
        // The settings file lies in the test's home, which therefore has to exist first.
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_haptics = std::make_unique<FakeHaptics>();
        m_feedback = std::make_unique<HapticFeedback>(*m_defaults, *m_haptics);
        m_alerts.clear();
    }

    void cleanup() {
        // Taken down in the reverse order of init(): the feedback was built on the haptics and the
        // defaults, and the defaults on a path in the home.
        m_feedback.reset();
        m_haptics.reset();
        m_defaults.reset();
        m_clock.reset();
        m_home.reset();
    }

    void countdownEndSoundsInTheSoundServer() {
        if (!test::PulseDaemon::isInstalled())
            QSKIP("pulseaudio and pactl are not installed");
        QTemporaryDir serverFolder;
        test::PulseDaemon daemon(serverFolder.path());
        QVERIFY2(daemon.start({{"speakers", "Desk Speakers"}}), qPrintable(daemon.log()));
        // Set before the alarm sound is created, so that it connects to the private server and not
        // to the desktop's own.
        test::VariableGuard server("PULSE_SERVER", daemon.server().toUtf8());

        LinuxAlarmSound sound;
        FakeSleepWatch sleep;
        QSignalSpy played(&sound, &AlarmSound::played);
        std::unique_ptr<FocusTimer> timer = makeTimer(sound, sleep);
        timer->start(1, FocusTimer::Phase::Focus);
        // One minute is 60 s: at 59.9 s nothing may sound yet, and the 0.1 s below reaches the end
        // exactly.
        m_clock->advance(59.9);
        QCOMPARE(test::soundEvents(daemon), QStringList{});

        m_clock->advance(0.1);
        QVERIFY(timer->finished());
        QCOMPARE(m_alerts.size(), 1);
        // The end and its alert are there as soon as the clock has stepped, but the sound's report
        // comes later through the event loop. The streams are read right after it, while the sound
        // still plays.
        QVERIFY(played.wait(10000));
        QCOMPARE(played.first().first().toString(), "alarm-clock-elapsed");
        const QList<QHash<QString, QString>> streams = test::soundStreams(daemon);
        QCOMPARE(streams.size(), 1);
        QCOMPARE(streams.first().value("event.id"), "alarm-clock-elapsed");
        QCOMPARE(streams.first().value("event.description"), "Timer abgelaufen");
        QCOMPARE(streams.first().value("media.role"), "event");
    }

    void logindWakeUpRearmsTheEnd() {
        test::PrivateBus bus;
        QVERIFY(bus.isRunning());
        QVERIFY(bus.startTemplate("logind"));
        LinuxSleepWatch sleep(bus.connection());
        FakeAlarmSound sound;
        std::unique_ptr<FocusTimer> timer = makeTimer(sound, sleep);
        timer->start(10, FocusTimer::Phase::Focus);
        // The running timer must be watching already, or the wake-up below would go unheard.
        QCOMPARE(sleep.watcherCount(), 1);

        // The machine sleeps past the end: the steady clock, and with it the
        // store's timer, stands still meanwhile.
        QVERIFY(test::emitPrepareForSleep(bus, true));
        // Ten minutes are 600 s, so a sleep of 900 s goes 300 s past the end. The step of 0 gives
        // due timers a chance to fire, and none may.
        m_clock->suspend(900);
        m_clock->advance(0);
        QVERIFY(timer->running());

        QVERIFY(test::emitPrepareForSleep(bus, false));
        // The store starts its timer anew for what is left: nothing, so it
        // fires at the clock's next step.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The wake-up arrives at some point while qWaitFor handles events, so each poll
                // steps the clock again; a single step could come too early.
                m_clock->advance(0);
                return !timer->running();
            },
            5000));
        QVERIFY(timer->finished());
        // Sleep and wake-up together must yield one end, not one for each timer that was started.
        QCOMPARE(sound.plays(), 1);
        QCOMPARE(m_alerts.size(), 1);
    }
};

KELTO_TEST(FocusTimerDesktopTest)
#include "FocusTimerDesktopTest.moc"
