#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/timer/TimerLengths.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

using Phase = FocusTimer::Phase;

class TimerLengthsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;

    auto raw() const { return RawDefaults(*m_defaults); }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
    }
    void cleanup() {
        m_defaults.reset();
        m_home.reset();
    }

    void freshSettingsGiveTwentyFiveAndFiveMinutesOfFocusWithSound() {
        const TimerLengths lengths(*m_defaults);
        QCOMPARE(lengths.minutes(Phase::Focus), 25);
        QCOMPARE(lengths.minutes(Phase::Rest), 5);
        QCOMPARE(lengths.pick(), Phase::Focus);
        QCOMPARE(lengths.minutes(), 25);
        QVERIFY(lengths.sound());
    }

    // Lengths stored by other means are used pinned to 1 … 720 minutes, and
    // stay as stored until a new length is written.
    void storedLengthsOutsideTheSpanAreReadPinned_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("zero") << QVariant(0) << 1;
        QTest::newRow("negative") << QVariant(-30) << 1;
        QTest::newRow("a thousand") << QVariant(1000) << 720;
        QTest::newRow("within") << QVariant(90) << 90;
    }
    void storedLengthsOutsideTheSpanAreReadPinned() {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        raw().set(QStringLiteral("notchPomodoroFocus"), stored);
        TimerLengths lengths(*m_defaults);
        QCOMPARE(lengths.minutes(Phase::Focus), read);
        QCOMPARE(raw().value(QStringLiteral("notchPomodoroFocus")), stored);
        lengths.setMinutes(Phase::Focus, 5000);
        QCOMPARE(raw().integer(QStringLiteral("notchPomodoroFocus")), 720);
        lengths.setMinutes(Phase::Focus, -3);
        QCOMPARE(raw().integer(QStringLiteral("notchPomodoroFocus")), 1);
    }

    void thePickDecidesWhichLengthIsWritten() {
        TimerLengths lengths(*m_defaults);
        lengths.setPick(Phase::Rest);
        QCOMPARE(raw().string(QStringLiteral("notchPomodoroPick")), QStringLiteral("rest"));
        lengths.setMinutes(12);
        QCOMPARE(lengths.minutes(Phase::Rest), 12);
        QCOMPARE(lengths.minutes(Phase::Focus), 25);
        // A raw text that names no phase reads as focus.
        raw().set(QStringLiteral("notchPomodoroPick"), QStringLiteral("Rest"));
        QCOMPARE(lengths.pick(), Phase::Focus);
    }

    // Only a stored false silences the end of a run; the timer's alarm
    // reads the same key.
    void soundIsOnUnlessFalseIsStored() {
        TimerLengths lengths(*m_defaults);
        raw().set(QStringLiteral("notchTimerSound"), QStringLiteral("no"));
        QVERIFY(lengths.sound());
        lengths.setSound(false);
        QCOMPARE(raw().value(QStringLiteral("notchTimerSound")), QVariant(false));
        QVERIFY(!lengths.sound());
        lengths.setSound(true);
        QVERIFY(lengths.sound());
    }
};

KELTO_TEST(TimerLengthsTest)
#include "TimerLengthsTest.moc"
