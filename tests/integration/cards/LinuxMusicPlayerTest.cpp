/*
 * Runs LinuxMusicPlayer, and SpotifyNow on top of it, against a python-dbusmock process that owns
 * the player's bus name on a private bus. startPlayer() gives the mock its properties and three
 * methods whose Python bodies change those properties or stall. The tests then read once through
 * readOnce(), or let the source watch and wait for its state to follow. Answers and signals arrive
 * through the Qt event loop, hence the QTRY macros and qWaitFor instead of direct checks. Each
 * test gets its own bus, so no player is left over from the test before.
 */
#include "core/Clock.h"
#include "model/cards/SpotifyNow.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/linux/LinuxMusicPlayer.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

const QString busName = "org.mpris.MediaPlayer2.spotify";
const QString objectPath = "/org/mpris/MediaPlayer2";
const QString playerInterface = "org.mpris.MediaPlayer2.Player";
const QString mockInterface = "org.freedesktop.DBus.Mock";

// MPRIS counts time in microseconds: 214'000'000 here must come back as 214.0 seconds. The
// qlonglong makes Qt send the length as a 64-bit D-Bus integer, the type the standard asks for.
QVariantMap trackMetadata(const QString& title) {
    return {{"mpris:trackid", QVariant::fromValue(QDBusObjectPath("/com/spotify/track/1"))},
            {"xesam:title", title},
            {"xesam:artist", QStringList{"Nova Coast", "Guest"}},
            {"mpris:artUrl", "https://i.scdn.co/image/ab67616d"},
            {"mpris:length", QVariant(qlonglong(214'000'000))}};
}

// The metadata is a QVariant and not a map, so that a test can also put a text where the
// dictionary belongs. The position of 83'500'000 microseconds reads as 83.5 seconds.
QVariantMap playerProperties(const QVariant& metadata) {
    return {{"PlaybackStatus", "Playing"},
            {"Metadata", metadata},
            {"Position", QVariant(qlonglong(83'500'000))},
            {"Shuffle", true}};
}

// PlayPause flips the status; Next moves to a second track; Previous answers
// only after the callers gave up.
const QString playPauseCode =
    "s = self.Get('org.mpris.MediaPlayer2.Player', 'PlaybackStatus')\n"
    "self.UpdateProperties('org.mpris.MediaPlayer2.Player',"
    " {'PlaybackStatus': 'Paused' if s == 'Playing' else 'Playing'})\n";
// Replaces the whole metadata dictionary, so the artist and the track id of the first track are
// gone afterwards. The signature 'sv' tells dbus-python to send text keys with variant values.
const QString nextCode =
    "self.UpdateProperties('org.mpris.MediaPlayer2.Player', {'Metadata': dbus.Dictionary({"
    "'xesam:title': 'Second', 'mpris:length': dbus.Int64(90000000),"
    " 'mpris:artUrl': 'https://i.scdn.co/image/second'}, signature='sv')})\n";
// Two seconds are far beyond the 300 given to the player in lateAnswerNeverBlocks(), and the sleep
// keeps the mock from answering anything else meanwhile.
const QString slowCode = "import time\ntime.sleep(2)\n";

}  // namespace

// The media-player backend and the music source against a mocked player with
// Spotify's bus name on a private bus.
class LinuxMusicPlayerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;
    // A plain pointer to the process that m_bus started. cleanup() clears it once the bus is gone,
    // so the next test cannot reach an old process.
    QProcess* m_mock = nullptr;

    // Returns false as soon as one step fails: the process, the properties or a method. The method
    // bodies run inside the mock and work on the properties added here, so PlayPause can flip a
    // PlaybackStatus that exists.
    bool startPlayer(const QVariantMap& properties) {
        m_mock = m_bus->startProcess("/usr/bin/python3",
                                     {"-m", "dbusmock", "--session", busName, objectPath, playerInterface}, busName);
        if (!m_mock)
            return false;
        QDBusMessage add = QDBusMessage::createMethodCall(busName, objectPath, mockInterface, "AddProperties");
        add << playerInterface << properties;
        if (m_bus->connection().call(add).type() != QDBusMessage::ReplyMessage)
            return false;
        return m_bus->addMethod(busName, objectPath, playerInterface, "PlayPause", "", "", playPauseCode) &&
               m_bus->addMethod(busName, objectPath, playerInterface, "Next", "", "", nextCode) &&
               m_bus->addMethod(busName, objectPath, playerInterface, "Previous", "", "", slowCode);
    }

    // Needs a successful startPlayer() before it. When the killed process loses its connection,
    // the bus takes its name away, and that is what the watching side notices.
    void stopPlayer() {
        m_mock->kill();
        m_mock->waitForFinished(5000);
    }

    // Turns the callback of read() into a return value by running the event loop until the
    // callback has stored an answer.
    static MusicPlayerAnswer readOnce(LinuxMusicPlayer& player) {
        std::optional<MusicPlayerAnswer> answer;
        player.read([&answer](const MusicPlayerAnswer& given) { answer = given; });
        // No answer in time reads as a silent player, which the tests tell apart.
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000))
            return MusicPlayerSilent{};
        return *answer;
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
    }
    void cleanup() {
        m_bus.reset();
        m_mock = nullptr;
    }

    void readsTheCurrentTrack() {
        QVERIFY(startPlayer(playerProperties(trackMetadata("Blue Hour"))));
        LinuxMusicPlayer player(m_bus->connection());
        const MusicPlayerAnswer answer = readOnce(player);
        QVERIFY(std::holds_alternative<MusicPlayerReading>(answer));
        const auto& reading = std::get<MusicPlayerReading>(answer);
        QCOMPARE(reading.playback, MusicPlayerReading::Playback::Playing);
        QVERIFY(reading.hasTrack);
        QCOMPARE(reading.title, QString("Blue Hour"));
        // The artist list is joined with a comma and a space into one text.
        QCOMPARE(reading.artist, QString("Nova Coast, Guest"));
        QCOMPARE(reading.artworkUrl, QString("https://i.scdn.co/image/ab67616d"));
        QCOMPARE(reading.position, std::optional<double>(83.5));
        QCOMPARE(reading.duration, std::optional<double>(214.0));
        QVERIFY(reading.shuffling);
        // Nothing called startWatching() here, so one successful read is enough for the player to
        // count as running.
        QVERIFY(player.isRunning());
    }

    // Whatever a player puts in the wrong form reads as empty, never fails.
    void wrongTypedFieldsFallBack_data() {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<bool>("hasTrack");
        // The title and the cover are numbers, the length is a text, and the artist is a bare text
        // where MPRIS has a list.
        const QVariantMap wrongFields{{"xesam:title", 7},
                                      {"xesam:artist", "Plain Artist"},
                                      {"mpris:artUrl", 12},
                                      {"mpris:length", "long"}};
        QVariantMap wrongPlayer = playerProperties(wrongFields);
        wrongPlayer["Position"] = "early";
        wrongPlayer["Shuffle"] = "yes";
        wrongPlayer["PlaybackStatus"] = 1;
        // hasTrack depends on the metadata being a dictionary with something in it, not on usable
        // fields: this row and the one with an empty title still have a track, the text in place
        // of a dictionary has none.
        QTest::newRow("wrong types inside and out") << wrongPlayer << true;
        QTest::newRow("metadata is a text") << playerProperties("not a dictionary") << false;
        QTest::newRow("metadata empty") << playerProperties(QVariantMap{{"xesam:title", QString()}}) << true;
    }
    void wrongTypedFieldsFallBack() {
        QFETCH(QVariantMap, properties);
        QVERIFY(startPlayer(properties));
        LinuxMusicPlayer player(m_bus->connection());
        const MusicPlayerAnswer answer = readOnce(player);
        QVERIFY(std::holds_alternative<MusicPlayerReading>(answer));
        const auto& reading = std::get<MusicPlayerReading>(answer);
        QTEST(reading.hasTrack, "hasTrack");
        QCOMPARE(reading.title, QString());
        // Both no duration and zero pass, since the rows reach this point with a text as length,
        // with no length and with no dictionary.
        QVERIFY(!reading.duration || *reading.duration == 0);
        QVERIFY(reading.artworkUrl.isEmpty());
        // Only this row spoils the outer properties as well. The bare artist text is taken as it
        // is, while status, position and shuffle fall back to Stopped, nothing and false.
        if (QTest::currentDataTag() == QByteArray("wrong types inside and out")) {
            QCOMPARE(reading.artist, QString("Plain Artist"));
            QCOMPARE(reading.playback, MusicPlayerReading::Playback::Stopped);
            QCOMPARE(reading.position, std::nullopt);
            QVERIFY(!reading.shuffling);
        }
    }

    // The source follows the player's own reports of changes: play/pause,
    // the next track with its cover, a shuffle switch, and the player going.
    void sourceFollowsThePlayer() {
        QVERIFY(startPlayer(playerProperties(trackMetadata("Blue Hour"))));
        LinuxMusicPlayer player(m_bus->connection());
        FakeAppDirectory apps;
        ManualClock clock;
        SpotifyNow source(player, apps, clock);
        source.watch(false);
        QTRY_VERIFY(source.state().currentTrack());
        QVERIFY(source.state().currentTrack()->playing);
        // The test never moves the ManualClock, so the position is still the one the mock
        // reported.
        QCOMPARE(source.state().currentTrack()->position, 83.5);
        QTRY_VERIFY(player.isRunning());

        source.command(MusicCommand::PlayPause);
        QTRY_VERIFY(!source.state().currentTrack()->playing);
        // The mock's own call log shows that the command went over the bus and was not just
        // assumed by the source.
        QVERIFY(m_bus->calls(busName, objectPath).contains("PlayPause"));

        source.command(MusicCommand::Next);
        QTRY_COMPARE(source.state().currentTrack()->title, QString("Second"));
        QCOMPARE(source.state().currentTrack()->artwork, QUrl("https://i.scdn.co/image/second"));
        QCOMPARE(source.state().currentTrack()->duration, 90.0);

        // playerProperties() starts with shuffle on, so one switch must turn it off. The mock has
        // no method for it; in MPRIS, Shuffle is a writable property.
        source.command(MusicCommand::ToggleShuffle);
        QTRY_VERIFY(!source.state().currentTrack()->shuffling);

        // A change made by someone else reaches the source by the player's
        // signal alone.
        QDBusMessage update = QDBusMessage::createMethodCall(busName, objectPath, mockInterface, "UpdateProperties");
        update << playerInterface << QVariantMap{{"PlaybackStatus", "Stopped"}};
        // Make sure the mock took the change, so that a time-out on the next check can only
        // concern the signal's way to the source.
        QCOMPARE(m_bus->connection().call(update).type(), QDBusMessage::ReplyMessage);
        // Stopped with the player still on the bus is Idle; NotRunning comes only after the
        // process is killed below.
        QTRY_COMPARE(source.state().kind, SpotifyNow::State::Kind::Idle);

        stopPlayer();
        QTRY_COMPARE(source.state().kind, SpotifyNow::State::Kind::NotRunning);
        QVERIFY(!player.isRunning());
        // Commands to a player that is gone are not sent.
        source.command(MusicCommand::Next);
        QCOMPARE(readOnce(player), MusicPlayerAnswer(MusicPlayerGone{}));
    }

    // A player that answers late holds nothing up: the call gives up at its
    // time-out and the caller goes on.
    void lateAnswerNeverBlocks() {
        QVERIFY(startPlayer(playerProperties(trackMetadata("Blue Hour"))));
        LinuxMusicPlayer player(m_bus->connection(), busName, 300);
        std::optional<bool> sent;
        QElapsedTimer elapsed;
        elapsed.start();
        player.send(MusicCommand::Previous, [&sent](bool taken) { sent = taken; });
        // 200 ms lies below both the 300 ms time-out and the two seconds of sleep, so a send()
        // that waited for either would fail here.
        QVERIFY(elapsed.elapsed() < 200);
        QTRY_VERIFY_WITH_TIMEOUT(sent.has_value(), 5000);
        QCOMPARE(*sent, false);
        // Meanwhile reads queue behind the sleeping player and time out too.
        QCOMPARE(readOnce(player), MusicPlayerAnswer(MusicPlayerSilent{}));
    }

    void nobodyOnTheBus() {
        LinuxMusicPlayer player(m_bus->connection());
        QSignalSpy running(&player, &MusicPlayer::runningChanged);
        // Watching begins while the name has no owner, so the player has to be noticed when it
        // appears later.
        player.startWatching();
        QCOMPARE(readOnce(player), MusicPlayerAnswer(MusicPlayerGone{}));
        QVERIFY(!player.isRunning());
        QVERIFY(startPlayer(playerProperties(trackMetadata("Blue Hour"))));
        QTRY_VERIFY(player.isRunning());
        // Exactly one report: the state of not running at the start, and the read that found
        // nobody, must not count as changes.
        QCOMPARE(running.size(), 1);
        player.stopWatching();
    }

    // Without a session bus the player counts as not running, not as silent.
    void noSessionBus() {
        const QDBusConnection none = QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "kelto-no-bus");
        QVERIFY(!none.isConnected());
        LinuxMusicPlayer player(none);
        QCOMPARE(readOnce(player), MusicPlayerAnswer(MusicPlayerGone{}));
        // Qt keeps connections in a table by name, so the name is given back once the test is
        // through with it.
        QDBusConnection::disconnectFromBus("kelto-no-bus");
    }
};

KELTO_TEST(LinuxMusicPlayerTest)
#include "LinuxMusicPlayerTest.moc"
