#include "SoundStreams.h"
#include "platform/linux/LinuxAlarmSound.h"
#include "support/PulseDaemon.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelto;

// The alarm through libcanberra into a private PulseAudio server with a
// null sink (PULSE_SERVER points at it), from the installed freedesktop
// sound theme or from a theme a test lays out.
//
// libcanberra keeps what it looked up in a cache that each process opens
// once and trusts for seconds: each theme is tried in a class, and so a
// process, of its own.

namespace {

const QString freedesktopTheme = QStringLiteral("/usr/share/sounds/freedesktop");
// The sound outlives the report by far: the stream is still there to see.
constexpr int reportMs = 10000;
// The longest of the theme's two sounds lasts a few seconds.
constexpr int soundEndsMs = 30000;

// A private sound server for a test class, and a fresh home for the class
// whose data folders hold no sound theme but the one laid out.
class SoundServer {
public:
    SoundServer() : m_daemon(m_folder.path()) {}

    // Starts the server, or starts it again after stop(); false (and a
    // warning) when it did not start.
    bool start() {
        if (!m_daemon.start({{"speakers", "Desk Speakers"}})) {
            qWarning("pulseaudio did not start: %s", qPrintable(m_daemon.log()));
            return false;
        }
        if (!m_server)
            m_server = std::make_unique<test::VariableGuard>("PULSE_SERVER", m_daemon.server().toUtf8());
        return true;
    }

    test::PulseDaemon& daemon() { return m_daemon; }

private:
    QTemporaryDir m_folder;
    test::PulseDaemon m_daemon;
    std::unique_ptr<test::VariableGuard> m_server;
};

// Lays out a sound theme "freedesktop" in `home`'s data home with only
// these sounds of the installed theme, and points the other data folders
// at an empty one, so libcanberra sees no other sound.
std::unique_ptr<test::VariableGuard> useThemeWith(const test::TestHome& home, const QStringList& sounds) {
    const QString theme = home.dataHome() + "/sounds/freedesktop";
    bool laidOut = QDir().mkpath(theme + "/stereo") &&
                   QFile::copy(freedesktopTheme + "/index.theme", theme + "/index.theme");
    for (const QString& name : sounds)
        laidOut = laidOut && QFile::copy(freedesktopTheme + "/stereo/" + name + ".oga", theme + "/stereo/" + name + ".oga");
    const QString otherData = home.path("share");
    laidOut = laidOut && QDir().mkpath(otherData);
    if (!laidOut)
        qWarning("the test's sound theme could not be laid out in %s", qPrintable(theme));
    return std::make_unique<test::VariableGuard>("XDG_DATA_DIRS", otherData.toUtf8());
}

// Plays the alarm and waits for its report: the event that sounds.
QString play(LinuxAlarmSound& sound) {
    QSignalSpy played(&sound, &AlarmSound::played);
    sound.play(QStringLiteral("Timer abgelaufen"));
    if (!played.wait(reportMs))
        return QStringLiteral("(no report)");
    return played.first().first().toString();
}

bool soundsInstalled() {
    return QFile::exists(freedesktopTheme + "/stereo/alarm-clock-elapsed.oga") &&
           QFile::exists(freedesktopTheme + "/stereo/complete.oga");
}

}  // namespace

// The installed freedesktop theme (sound-theme-freedesktop).
class LinuxAlarmSoundTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<SoundServer> m_server;

private Q_SLOTS:
    void initTestCase() {
        if (!test::PulseDaemon::isInstalled())
            QSKIP("pulseaudio and pactl are not installed");
        QVERIFY2(soundsInstalled(), "the freedesktop sound theme is not installed (sound-theme-freedesktop)");
        m_home = std::make_unique<test::TestHome>();
        m_server = std::make_unique<SoundServer>();
        QVERIFY(m_server->start());
    }

    void cleanupTestCase() {
        m_server.reset();
        m_home.reset();
    }

    void init() { QTRY_VERIFY_WITH_TIMEOUT(test::soundEvents(m_server->daemon()).isEmpty(), soundEndsMs); }

    void playsTheAlarmClockSoundAsAnEventStream() {
        LinuxAlarmSound sound;
        QCOMPARE(play(sound), "alarm-clock-elapsed");

        const QList<QHash<QString, QString>> streams = test::soundStreams(m_server->daemon());
        QCOMPARE(streams.size(), 1);
        const QHash<QString, QString>& stream = streams.first();
        QCOMPARE(stream.value("event.id"), "alarm-clock-elapsed");
        QCOMPARE(stream.value("event.description"), "Timer abgelaufen");
        QCOMPARE(stream.value("media.role"), "event");
        QCOMPARE(stream.value("media.filename"), freedesktopTheme + "/stereo/alarm-clock-elapsed.oga");

        // It plays to its end, without anyone waiting, and then goes.
        QTRY_VERIFY_WITH_TIMEOUT(test::soundEvents(m_server->daemon()).isEmpty(), soundEndsMs);
    }

    void playsAgainOnTheSameConnection() {
        LinuxAlarmSound sound;
        QCOMPARE(play(sound), "alarm-clock-elapsed");
        QCOMPARE(play(sound), "alarm-clock-elapsed");
        QCOMPARE(test::soundEvents(m_server->daemon()), (QStringList{"alarm-clock-elapsed", "alarm-clock-elapsed"}));
    }

    // A sound server that went away and came back is reached anew.
    void reconnectsToASoundServerThatCameBack() {
        LinuxAlarmSound sound;
        QCOMPARE(play(sound), "alarm-clock-elapsed");
        m_server->daemon().stop();
        QVERIFY(m_server->start());
        QCOMPARE(play(sound), "alarm-clock-elapsed");
        QCOMPARE(test::soundEvents(m_server->daemon()), QStringList{"alarm-clock-elapsed"});
    }
};

// A theme without the alarm clock's sound: the alarm falls back to "complete".
class LinuxAlarmSoundFallbackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fallsBackToComplete() {
        if (!test::PulseDaemon::isInstalled())
            QSKIP("pulseaudio and pactl are not installed");
        QVERIFY(soundsInstalled());
        test::TestHome home;
        const auto theme = useThemeWith(home, {"complete", "bell"});
        SoundServer server;
        QVERIFY(server.start());

        LinuxAlarmSound sound;
        QCOMPARE(play(sound), "complete");
        const QList<QHash<QString, QString>> streams = test::soundStreams(server.daemon());
        QCOMPARE(streams.size(), 1);
        QCOMPARE(streams.first().value("event.id"), "complete");
        QCOMPARE(streams.first().value("media.filename"), home.dataHome() + "/sounds/freedesktop/stereo/complete.oga");
    }
};

// A theme with neither sound: nothing plays, and the alarm says so.
class LinuxAlarmSoundWithoutSoundsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playsNothing() {
        if (!test::PulseDaemon::isInstalled())
            QSKIP("pulseaudio and pactl are not installed");
        QVERIFY(soundsInstalled());
        test::TestHome home;
        const auto theme = useThemeWith(home, {"bell"});
        SoundServer server;
        QVERIFY(server.start());

        LinuxAlarmSound sound;
        QCOMPARE(play(sound), QString());
        QCOMPARE(test::soundEvents(server.daemon()), QStringList{});
    }
};

KELTO_TEST(LinuxAlarmSoundTest)
KELTO_TEST(LinuxAlarmSoundFallbackTest)
KELTO_TEST(LinuxAlarmSoundWithoutSoundsTest)
#include "LinuxAlarmSoundTest.moc"
