/*
 * Switches the default sink of a private sound server and checks what LinuxAudioOutputs reads and
 * signals, then what AudioOutputWatcher announces from it. The tests share one server with two
 * sinks, and init puts the default back to "speakers" before each of them. The test that stops its
 * server starts one of its own. Signals arrive through the event loop, so the checks wait for them
 * instead of looking at once.
 */
#include "model/controls/AudioOutputWatcher.h"
#include "platform/linux/LinuxAudioOutputs.h"
#include "support/AlertFixture.h"
#include "support/PulseDaemon.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace kelto;

using MaybeOutput = std::optional<AudioOutput>;

class LinuxAudioOutputsTest : public QObject {
    Q_OBJECT

private:
    // One server for the class: starting one takes a good part of a second.
    std::unique_ptr<test::TestHome> m_home;
    // Destroyed before the home, whose runtime folder it runs in.
    std::unique_ptr<test::PulseDaemon> m_daemon;

    // Null after a failed start, with the server's log as a warning; callers check for it before
    // use.
    static std::unique_ptr<test::PulseDaemon> startDaemon(const QString& folder) {
        auto daemon = std::make_unique<test::PulseDaemon>(folder);
        if (daemon->start({{"speakers", "Desk Speakers"}, {"phones", "Headphones"}}))
            return daemon;
        qWarning("pulseaudio did not start: %s", qPrintable(daemon->log()));
        return nullptr;
    }

    // Reads the default output and waits for the answer.
    static MaybeOutput read(AudioOutputs& outputs) {
        // Having no device is a valid answer, so the flag, not the result, tells when to stop
        // waiting.
        bool answered = false;
        MaybeOutput result;
        outputs.readDefaultOutput([&](const MaybeOutput& output) {
            answered = true;
            result = output;
        });
        if (!QTest::qWaitFor([&] { return answered; }, 3000))
            qWarning("no answer from the sound output backend");
        return result;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::PulseDaemon::isInstalled())
            QSKIP("pulseaudio and pactl are not installed");
        m_home = std::make_unique<test::TestHome>();
        m_daemon = startDaemon(m_home->runtimeDir());
        QVERIFY(m_daemon);
    }

    // An earlier test may have left "phones" as the default; setting a sink already in use would
    // then give no switch to see.
    void init() { QVERIFY(m_daemon->pactl({"set-default-sink", "speakers"})); }

    void cleanupTestCase() {
        m_daemon.reset();
        m_home.reset();
    }

    void readsTheDefaultSinkAndReportsSwitches() {
        LinuxAudioOutputs outputs(m_daemon->server());
        int reports = 0;
        QObject::connect(&outputs, &AudioOutputs::defaultOutputChanged, [&] { ++reports; });
        outputs.startWatching();

        QCOMPARE(read(outputs), (AudioOutput{.id = "speakers", .name = "Desk Speakers", .symbol = "hifispeaker.fill"}));

        QVERIFY(m_daemon->pactl({"set-default-sink", "phones"}));
        // At least one report is required, not an exact number: the server may send more than one
        // event for a single switch.
        QTRY_VERIFY_WITH_TIMEOUT(reports > 0, 3000);
        QCOMPARE(read(outputs).value_or(AudioOutput{}).id, "phones");

        outputs.stopWatching();
        const int reportsBefore = reports;
        QVERIFY(m_daemon->pactl({"set-default-sink", "speakers"}));
        // Reading the new default proves that the switch took place, so the unchanged count means
        // it went unreported, not that nothing happened.
        QCOMPARE(read(outputs).value_or(AudioOutput{}).id, "speakers");
        QCOMPARE(reports, reportsBefore);
    }

    void noServerMeansNoDevice() {
        LinuxAudioOutputs outputs("unix:" + m_home->runtimeDir() + "/no-such-server");
        int reports = 0;
        QObject::connect(&outputs, &AudioOutputs::defaultOutputChanged, [&] { ++reports; });
        outputs.startWatching();
        QCOMPARE(read(outputs), MaybeOutput{});
        QCOMPARE(reports, 0);
    }

    void serverGoneMeansNoDevice() {
        // A folder of its own keeps this server apart from the shared one, which must survive for
        // the other tests.
        const QString folder = m_home->runtimeDir() + "/gone";
        QVERIFY(QDir().mkpath(folder));
        const std::unique_ptr<test::PulseDaemon> daemon = startDaemon(folder);
        QVERIFY(daemon);
        LinuxAudioOutputs outputs(daemon->server());
        int reports = 0;
        QObject::connect(&outputs, &AudioOutputs::defaultOutputChanged, [&] { ++reports; });
        outputs.startWatching();
        QVERIFY(read(outputs).has_value());

        daemon->stop();
        QCOMPARE(read(outputs), MaybeOutput{});

        // While watched, a server that comes back is found again: the watch
        // is told once it is back, and switches are reported again.
        QVERIFY(daemon->start({{"speakers", "Desk Speakers"}, {"phones", "Headphones"}}));
        QTRY_VERIFY_WITH_TIMEOUT(reports > 0, 10000);
        // Counted anew after the return, so that the next wait needs a report of the switch
        // itself.
        const int reportsBack = reports;
        QVERIFY(daemon->pactl({"set-default-sink", "phones"}));
        QTRY_VERIFY_WITH_TIMEOUT(reports > reportsBack, 3000);
        QCOMPARE(read(outputs).value_or(AudioOutput{}).id, "phones");
    }

    void watcherAnnouncesEachRealSwitchOnce() {
        LinuxAudioOutputs outputs(m_daemon->server());
        test::AlertFixture fixture;
        // Holds on to the outputs and alerts, so it is declared after both and destroyed before
        // them.
        AudioOutputWatcher watcher(outputs, fixture.alerts);
        int refreshes = 0;
        watcher.setLevelRefresh([&] { ++refreshes; });
        const auto titles = [&] {
            QStringList shown;
            for (const NotchAlert& alert : fixture.posted())
                shown << alert.title;
            return shown;
        };

        watcher.start();
        // The first device is only remembered, not announced. Switching before it is known could
        // make "phones" the first device and leave the expected alert out.
        QTRY_COMPARE_WITH_TIMEOUT(watcher.lastDevice().value_or(""), "speakers", 3000);

        QVERIFY(m_daemon->pactl({"set-default-sink", "phones"}));
        QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList{"Headphones"}, 3000);
        // Setting the sink already in use changes nothing to announce.
        QVERIFY(m_daemon->pactl({"set-default-sink", "phones"}));
        QVERIFY(m_daemon->pactl({"set-default-sink", "speakers"}));
        QTRY_COMPARE_WITH_TIMEOUT(titles(), (QStringList{"Headphones", "Desk Speakers"}), 3000);
        // One refresh per announced switch: two so far, none for the first device or the repeated
        // "phones".
        QCOMPARE(refreshes, 2);
        // The server reports in order: once a later switch is announced,
        // anything more about these would have come before it.
        QVERIFY(m_daemon->pactl({"set-default-sink", "phones"}));
        // Waits for the count alone, then compares the whole list, so a surplus alert shows up in
        // the order it came.
        QTRY_COMPARE_WITH_TIMEOUT(titles().size(), 3, 3000);
        QCOMPARE(titles(), (QStringList{"Headphones", "Desk Speakers", "Headphones"}));
        QCOMPARE(refreshes, 3);
    }
};

KELTO_TEST(LinuxAudioOutputsTest)

#include "LinuxAudioOutputsTest.moc"
