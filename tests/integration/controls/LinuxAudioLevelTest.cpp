/*
 * Changes a private sound server with pactl and checks that LinuxAudioOutputs reads the change
 * back, and the other way round for writes. One server with a "speakers" sink and a "mic" source
 * serves the whole class, so volume and mute carry over between tests and each test sets what it
 * relies on. The static helpers turn the callback calls into blocking ones by running the event
 * loop until the answer comes.
 */
#include "platform/linux/LinuxAudioOutputs.h"
#include "support/ChildProcesses.h"
#include "support/PulseDaemon.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QProcess>
#include <QTest>

#include <memory>

using namespace kelto;

using MaybeLevel = std::optional<AudioLevel>;

// The output level and the microphone in use, from a private sound server.
class LinuxAudioLevelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Declared after the home, and so destroyed before it, because the server runs in the home's
    // runtime folder.
    std::unique_ptr<test::PulseDaemon> m_daemon;

    // An empty level is a valid answer, so a separate flag tells it from no answer; without one in
    // three seconds the result is empty too, with a warning.
    static MaybeLevel level(AudioOutputs& outputs) {
        bool answered = false;
        MaybeLevel result;
        outputs.readOutputLevel([&](const MaybeLevel& level) {
            answered = true;
            result = level;
        });
        if (!QTest::qWaitFor([&] { return answered; }, 3000))
            qWarning("no level from the sound server");
        return result;
    }

    // The callback hands over a plain bool, so an empty result can only mean that no answer came
    // in time.
    static std::optional<bool> recording(AudioOutputs& outputs) {
        std::optional<bool> result;
        outputs.readRecording([&](bool recording) { result = recording; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 3000))
            qWarning("no recording answer from the sound server");
        return result;
    }

    // False is a write reported as failed, empty is no report at all; comparing with true or false
    // therefore also fails on a timeout.
    static std::optional<bool> written(AudioOutputs& outputs, const QString& device, std::optional<double> volume,
                                       std::optional<bool> muted) {
        std::optional<bool> result;
        outputs.writeOutputLevel(device, volume, muted, [&](bool ok) { result = ok; });
        static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, 3000));
        return result;
    }

    // pactl takes one percentage per channel: {80, 40} becomes "set-sink-volume speakers 80% 40%".
    bool setChannelPercents(const QList<int>& percents) {
        QStringList arguments{"set-sink-volume", "speakers"};
        for (int percent : percents)
            arguments.append(QString::number(percent) + u'%');
        return m_daemon->pactl(arguments);
    }

    // A program recording from `device` until the test ends it.
    std::unique_ptr<QProcess> record(const QString& device) {
        // start returns before the stream exists on the server, so callers follow it with
        // streamsRecording.
        auto process = std::make_unique<QProcess>();
        test::bindToTestProcess(*process);
        process->start(QStringLiteral("parecord"),
                       {"--server=" + m_daemon->server(), "--device=" + device, QStringLiteral("/dev/null")});
        return process;
    }

    // The short list has one line per recording stream, so counting newlines counts streams. The
    // match is exact: 0 waits until the last one has gone.
    bool streamsRecording(int count) {
        return QTest::qWaitFor(
            [&] {
                QByteArray listed;
                m_daemon->pactl({"list", "short", "source-outputs"}, &listed);
                return listed.count('\n') == count;
            },
            5000);
    }

private Q_SLOTS:
    void initTestCase() {
        // Skipping here skips every test of the class. cleanupTestCase then resets null pointers,
        // which does nothing.
        if (!test::PulseDaemon::isInstalled())
            QSKIP("pulseaudio and pactl are not installed");
        m_home = std::make_unique<test::TestHome>();
        m_daemon = std::make_unique<test::PulseDaemon>(m_home->runtimeDir());
        QVERIFY2(m_daemon->start({{"speakers", "Desk Speakers"}}), qPrintable(m_daemon->log()));
        // A silent source stands in for a microphone; unlike "speakers.monitor" it does not carry
        // a sink's own sound.
        QVERIFY(m_daemon->pactl({"load-module", "module-null-source", "source_name=mic"}));
    }
    void cleanupTestCase() {
        m_daemon.reset();
        m_home.reset();
    }

    void readsVolumeAndMute() {
        LinuxAudioOutputs outputs(m_daemon->server());
        QVERIFY(m_daemon->pactl({"set-sink-mute", "speakers", "0"}));
        QVERIFY(m_daemon->pactl({"set-sink-volume", "speakers", "50%"}));
        const MaybeLevel half = level(outputs);
        QVERIFY(half && !half->muted && qAbs(half->volume - 0.5) < 0.01);
        QVERIFY(m_daemon->pactl({"set-sink-mute", "speakers", "1"}));
        QVERIFY(level(outputs).value_or(AudioLevel{}).muted);
        // Boosted beyond its normal level it reads as full.
        QVERIFY(m_daemon->pactl({"set-sink-volume", "speakers", "150%"}));
        QCOMPARE(level(outputs).value_or(AudioLevel{}).volume, 1.0);
    }

    // Volume (clamped) and mute go to the device the level read named; a
    // device that is gone is a failed write.
    void writesVolumeAndMute() {
        LinuxAudioOutputs outputs(m_daemon->server());
        // Muted first, so that the unmuting in the write below has something to change.
        QVERIFY(m_daemon->pactl({"set-sink-mute", "speakers", "1"}));
        const MaybeLevel before = level(outputs);
        QVERIFY(before);
        QCOMPARE(before->device, QStringLiteral("speakers"));
        QCOMPARE(written(outputs, before->device, 1.7, false), true);
        const MaybeLevel loud = level(outputs);
        QVERIFY(loud && !loud->muted && qAbs(loud->volume - 1.0) < 0.01);
        QCOMPARE(written(outputs, before->device, 0.25, std::nullopt), true);
        QVERIFY(qAbs(level(outputs).value_or(AudioLevel{}).volume - 0.25) < 0.01);
        // The server is reachable but has no such sink; the next case has no server at all. Both
        // must report false rather than stay silent.
        QCOMPARE(written(outputs, QStringLiteral("no-such-sink"), 0.5, true), false);
        LinuxAudioOutputs absent("unix:" + m_home->runtimeDir() + "/no-such-server");
        QCOMPARE(written(absent, before->device, 0.5, true), false);
    }

    // The loudest channel is the level: a write scales every channel so
    // that it takes the new level and the balance stays. Full volume asked
    // of a boosted output leaves it boosted.
    void keepsTheBalance_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<double>("read");
        QTest::addColumn<double>("asked");
        QTest::addColumn<QList<int>>("after");
        // The factor is asked level over loudest channel: 0.5 / 0.8 = 0.625, so 80 becomes 50 and
        // 40 becomes 25.
        QTest::newRow("lowered") << QList<int>{80, 40} << 0.8 << 0.5 << QList<int>{50, 25};
        // Factor 1.09375 gives 87.5 and 43.75, seen as 88 and 44 in whole percents.
        QTest::newRow("raised a step") << QList<int>{80, 40} << 0.8 << 0.875 << QList<int>{88, 44};
        // 1.7 is clamped to 1.0 before scaling, so the factor is 1.25 and the loudest channel
        // stops at 100.
        QTest::newRow("raised past full") << QList<int>{80, 40} << 0.8 << 1.7 << QList<int>{100, 50};
        // The second channel is the loudest here, so the level cannot be taken from the first: 0.9
        // / 0.6 = 1.5.
        QTest::newRow("the quiet channel louder") << QList<int>{30, 60} << 0.6 << 0.9 << QList<int>{45, 90};
        QTest::newRow("full stays full") << QList<int>{100, 50} << 1.0 << 1.0 << QList<int>{100, 50};
        QTest::newRow("boosted stays boosted") << QList<int>{120, 60} << 1.0 << 1.0 << QList<int>{120, 60};
        // Scaling starts from the real 120, not from the 1.0 that was read: 60 / 120 halves both
        // channels, where 0.6 / 1.0 would give 72 and 36.
        QTest::newRow("boosted, lowered") << QList<int>{120, 60} << 1.0 << 0.6 << QList<int>{60, 30};
        // Silence has no balance to keep and no factor to scale by, so both channels take the
        // asked level.
        QTest::newRow("from silence") << QList<int>{0, 0} << 0.0 << 0.5 << QList<int>{50, 50};
    }
    void keepsTheBalance() {
        QFETCH(QList<int>, before);
        QFETCH(double, read);
        QFETCH(double, asked);
        QFETCH(QList<int>, after);
        LinuxAudioOutputs outputs(m_daemon->server());
        QVERIFY(setChannelPercents(before));
        // Confirms the starting balance on the server, so a wrong result later comes from the
        // write.
        QCOMPARE(m_daemon->channelPercents(QStringLiteral("speakers")), before);
        const MaybeLevel shown = level(outputs);
        QVERIFY(shown);
        QVERIFY2(qAbs(shown->volume - read) < 0.01, qPrintable(QString::number(shown->volume)));
        QCOMPARE(written(outputs, shown->device, asked, std::nullopt), true);
        QCOMPARE(m_daemon->channelPercents(QStringLiteral("speakers")), after);
    }

    // Recording a sink's monitor only listens to what is played, so it must not count as
    // microphone use. Each step waits for the server's stream count first; otherwise a false could
    // merely mean that the stream was not up yet.
    void seesARecordingButNotAMonitor() {
        LinuxAudioOutputs outputs(m_daemon->server());
        QCOMPARE(recording(outputs), false);
        const std::unique_ptr<QProcess> meter = record(QStringLiteral("speakers.monitor"));
        QVERIFY(streamsRecording(1));
        QCOMPARE(recording(outputs), false);
        const std::unique_ptr<QProcess> call = record(QStringLiteral("mic"));
        QVERIFY(streamsRecording(2));
        QCOMPARE(recording(outputs), true);
        test::stopProcessGroups({call.get(), meter.get()});
        // Ending the programs and the server dropping their streams are separate events, so wait
        // for the second before reading again.
        QVERIFY(streamsRecording(0));
        QCOMPARE(recording(outputs), false);
    }

    // Without a server the recording question is still answered, with false, while the level stays
    // empty.
    void noServerGivesNothing() {
        LinuxAudioOutputs outputs("unix:" + m_home->runtimeDir() + "/no-such-server");
        QCOMPARE(level(outputs), MaybeLevel());
        QCOMPARE(recording(outputs), false);
    }
};

KELTO_TEST(LinuxAudioLevelTest)

#include "LinuxAudioLevelTest.moc"
