/*
 * Drives a SpotifyNow source over a fake player and a virtual clock, and checks which state it
 * shows, when it asks for a reading and when it signals a change. A request stays pending in the
 * fake until the test answers it, so tests can count requests or answer them out of order. The two
 * tables about single answers call stateOf() directly, while the other tests go through a live
 * source. Sources are locals of the tests, so each is gone before init() replaces the fakes it was
 * built on.
 */
#include "core/Clock.h"
#include "model/cards/SpotifyNow.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeMusicPlayer.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace kelto;

// Lets a player answer be stored in a test table column and fetched back by its type. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(kelto::MusicPlayerAnswer)

namespace {

// A complete reading of a track 214 seconds long. Tests take a copy and change the fields they are
// about.
MusicPlayerReading playingReading(double position, const QString& title = "Song") {
    MusicPlayerReading reading;
    reading.playback = MusicPlayerReading::Playback::Playing;
    reading.hasTrack = true;
    reading.title = title;
    reading.artist = "Band";
    reading.artworkUrl = "https://i.example.com/image/ab67";
    reading.position = position;
    reading.duration = 214;
    return reading;
}

}  // namespace

// The music source over a player driven by hand, in virtual time.
class SpotifyNowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeMusicPlayer> m_player;
    std::unique_ptr<FakeAppDirectory> m_apps;

    // With fixture set, the source shows a built-in sample and leaves the player alone.
    std::unique_ptr<SpotifyNow> makeSource(bool fixture = false) {
        return std::make_unique<SpotifyNow>(*m_player, *m_apps, *m_clock, fixture);
    }

    // One reading answered at the current virtual time.
    void answer(SpotifyNow& source, const MusicPlayerAnswer& playerAnswer) {
        // The answer has to be set before the pending read is released. On return the source has
        // taken it in, so a test can look at state() at once.
        m_player->setAnswer(playerAnswer);
        source.refresh();
        m_player->answerReads();
    }

private Q_SLOTS:
    void init() {
        m_clock = std::make_unique<ManualClock>();
        m_player = std::make_unique<FakeMusicPlayer>();
        m_apps = std::make_unique<FakeAppDirectory>();
        // The player runs from the start, so a test about a closed player has to switch it off
        // itself.
        m_player->setRunning(true);
    }

    void answersReadAs_data() {
        using Kind = SpotifyNow::State::Kind;
        QTest::addColumn<MusicPlayerAnswer>("answer");
        QTest::addColumn<int>("kind");
        // This reading still carries a track, so Idle comes from the Stopped playback alone. The
        // next one is the reverse: it claims to play but has no track.
        MusicPlayerReading stopped = playingReading(10);
        stopped.playback = MusicPlayerReading::Playback::Stopped;
        MusicPlayerReading noTrack;
        noTrack.playback = MusicPlayerReading::Playback::Playing;
        QTest::newRow("gone") << MusicPlayerAnswer(MusicPlayerGone{}) << int(Kind::NotRunning);
        QTest::newRow("silent") << MusicPlayerAnswer(MusicPlayerSilent{}) << int(Kind::Unavailable);
        QTest::newRow("stopped") << MusicPlayerAnswer(stopped) << int(Kind::Idle);
        QTest::newRow("playing without a track") << MusicPlayerAnswer(noTrack) << int(Kind::Idle);
        QTest::newRow("playing") << MusicPlayerAnswer(playingReading(10)) << int(Kind::Playing);
    }
    void answersReadAs() {
        QFETCH(MusicPlayerAnswer, answer);
        const SpotifyNow::State state = SpotifyNow::stateOf(answer, m_clock->now());
        QTEST(int(state.kind), "kind");
        // Just the silent row gets here, and its reason is compared as a whole text.
        if (state.kind == SpotifyNow::State::Kind::Unavailable)
            QCOMPARE(state.reason, QString("Spotify antwortet nicht"));
    }

    // What the player left out or sent broken becomes the plain fallback.
    void trackFieldsFallBack_data() {
        QTest::addColumn<QString>("artworkUrl");
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("hasArtwork");
        QTest::addColumn<double>("shownPosition");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("good") << "https://i.example.com/a" << 83.5 << true << 83.5;
        QTest::newRow("no artwork") << QString() << 10.0 << false << 10.0;
        // Each field falls back by itself: a bad address costs the artwork, while the position
        // stays at 10.
        QTest::newRow("artwork not an address") << "::not a url" << 10.0 << false << 10.0;
        // A position that is not a number or lies below zero becomes 0, and the track is still
        // shown with its artwork.
        QTest::newRow("position not a number") << "https://i.example.com/a" << nan << true << 0.0;
        QTest::newRow("negative position") << "https://i.example.com/a" << -4.0 << true << 0.0;
    }
    void trackFieldsFallBack() {
        QFETCH(QString, artworkUrl);
        QFETCH(double, position);
        MusicPlayerReading reading = playingReading(position);
        reading.artworkUrl = artworkUrl;
        reading.playback = MusicPlayerReading::Playback::Paused;
        // A missing length is shown as 0, yet the good row keeps its position of 83.5, so the
        // position is not cut to a length that is unknown.
        reading.duration = std::nullopt;
        const SpotifyNow::State state = SpotifyNow::stateOf(reading, m_clock->now());
        QVERIFY(state.currentTrack());
        const SpotifyNow::Track& track = *state.currentTrack();
        QTEST(track.artwork.has_value(), "hasArtwork");
        QTEST(track.position, "shownPosition");
        QCOMPARE(track.duration, 0.0);
        QCOMPARE(track.playing, false);
    }

    // A reading that continues the published one is not published again.
    void continuingReadingsAreNotPublished_data() {
        QTest::addColumn<double>("firstPosition");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("secondPosition");
        QTest::addColumn<bool>("published");
        QTest::newRow("plays on") << 10.0 << 1.5 << 11.5 << false;
        QTest::newRow("seek") << 10.0 << 1.5 << 40.0 << true;
        // After 1.5 s from 10.0 the song should be at 11.5. A reading of 13.5 is exactly 2 s away
        // and is published, so a reading has to be less than 2 s off to pass as continuing.
        QTest::newRow("exactly 2 s off") << 10.0 << 1.5 << 13.5 << true;
        // 213 + 3 would be 216, but the track ends at 214, so a reading of 214 matches. Without
        // the cap it would be 2 s off and be published.
        QTest::newRow("capped at the end") << 213.0 << 3.0 << 214.0 << false;
    }
    void continuingReadingsAreNotPublished() {
        QFETCH(double, firstPosition);
        QFETCH(double, seconds);
        QFETCH(double, secondPosition);
        const auto source = makeSource();
        answer(*source, playingReading(firstPosition));
        const SpotifyNow::State first = source->state();
        // Attached after the first answer, so the signal for that one is not counted.
        QSignalSpy changes(source.get(), &SpotifyNow::stateChanged);
        m_clock->advance(seconds);
        answer(*source, playingReading(secondPosition));
        QFETCH(bool, published);
        QCOMPARE(changes.size(), published ? 1 : 0);
        if (!published)
            QCOMPARE(source->state(), first);
    }

    void pausedTrackReadTwiceStays() {
        const auto source = makeSource();
        MusicPlayerReading paused = playingReading(50);
        paused.playback = MusicPlayerReading::Playback::Paused;
        answer(*source, paused);
        QSignalSpy changes(source.get(), &SpotifyNow::stateChanged);
        // The expected position of a paused track stands still. If it ran on, 55 would be expected
        // and the repeated 50 would look like a seek.
        m_clock->advance(5);
        answer(*source, paused);
        QCOMPARE(changes.size(), 0);
        // The position is the same, but going from paused to playing is enough to publish.
        answer(*source, playingReading(50));
        QCOMPARE(changes.size(), 1);
        QVERIFY(source->state().currentTrack()->playing);
    }

    // Polls every 1.5 s only while watched closely; one poll serves all.
    void pollsOnlyWhileWatchedClosely() {
        const auto source = makeSource();
        m_player->setAnswer(playingReading(10));
        source->watch(true);
        // Repeating the call adds no second read, whereas two calls of refresh() would each ask.
        source->watch(true);
        QCOMPARE(m_player->pendingReads(), 1);
        m_player->answerReads();
        QVERIFY(source->isPolling());
        // The next poll is timed from the end of the reading.
        m_clock->advance(1.4);
        QCOMPARE(m_player->pendingReads(), 0);
        m_clock->advance(0.1);
        QCOMPARE(m_player->pendingReads(), 1);
        m_player->answerReads();
        // One call ends the polling although watch(true) came twice: the argument sets the mode,
        // and calls are not counted. The switch also reads once straight away.
        source->watch(false);
        QCOMPARE(m_player->pendingReads(), 1);
        m_player->answerReads();
        m_clock->advance(10);
        // The three reads are the first watch, the poll at 1.5 s and the switch to watch(false).
        // Polling that went on would have asked again during the ten seconds.
        QCOMPARE(m_player->readCount(), 3);
        QCOMPARE(m_player->watcherCount(), 1);
    }

    // Between polls the player's own reports of changes are read.
    void changeReportsAndQuitting() {
        const auto source = makeSource();
        m_player->setAnswer(playingReading(10));
        // Even without polling, watching reads once at the start and then follows the player's
        // reports.
        source->watch(false);
        m_player->answerReads();
        QVERIFY(source->state().currentTrack());
        m_player->reportChange();
        QCOMPARE(m_player->pendingReads(), 1);
        m_player->answerReads();
        // Quitting is shown at once, without a reading.
        m_player->setRunning(false);
        QCOMPARE(source->state().kind, SpotifyNow::State::Kind::NotRunning);
        QCOMPARE(m_player->pendingReads(), 0);
        // A player that comes back is read at once, with no need for a change report.
        m_player->setRunning(true);
        QCOMPARE(m_player->pendingReads(), 1);
    }

    // Of overlapping readings only the newest is published.
    void olderReadingNeverOverwritesNewer() {
        const auto source = makeSource();
        source->refresh();
        source->refresh();
        // The second request is answered first. The answer to the older one then arrives late and
        // must be dropped, although it is the last to come in.
        m_player->answerRead(1, playingReading(10, "New"));
        m_player->answerRead(0, playingReading(10, "Old"));
        QCOMPARE(source->state().currentTrack()->title, QString("New"));
    }

    void commands() {
        const auto source = makeSource();
        source->command(MusicCommand::Next);
        QCOMPARE(m_player->commands(), QList<MusicCommand>{MusicCommand::Next});
        // Each command reads again after it.
        QCOMPARE(m_player->pendingReads(), 1);
        // With the player closed a command is not passed on, so the list keeps its single Next.
        // Asking for access then returns a hint to open the player first.
        m_player->setRunning(false);
        source->command(MusicCommand::PlayPause);
        QCOMPARE(m_player->commands().size(), 1);
        QCOMPARE(source->requestAutomationAccess(), QString("Öffne Spotify zuerst und versuche es dann erneut."));
    }

    void openLaunchesOnlyWhenInstalled() {
        const auto source = makeSource();
        source->open();
        QVERIFY(m_apps->launches().isEmpty());
        // Until this entry exists open() does nothing; with it, the launch goes out under the same
        // app id.
        m_apps->install(SpotifyNow::appId, {"Spotify", "spotify-client", "/usr/share/applications/spotify.desktop"});
        source->open();
        QCOMPARE(m_apps->launches().size(), 1);
        QCOMPARE(m_apps->launches().first().appId, QString(SpotifyNow::appId));
    }

    void fixtureShowsTheSampleAndNeverAsks() {
        const auto source = makeSource(true);
        QVERIFY(source->state().currentTrack());
        QCOMPARE(source->state().currentTrack()->title, QString("Blue Hour"));
        source->watch(true);
        source->watch(false);
        // The player is running here, as init() left it, so the empty command list is due to the
        // fixture flag and not to a closed player.
        source->command(MusicCommand::Next);
        QCOMPARE(m_player->readCount(), 0);
        QCOMPARE(m_player->watcherCount(), 0);
        QVERIFY(m_player->commands().isEmpty());
    }
};

KELTO_TEST(SpotifyNowTest)
#include "SpotifyNowTest.moc"
