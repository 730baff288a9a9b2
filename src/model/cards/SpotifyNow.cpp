/*
 * Keeps one published state of the music player up to date. Polls, change reports, commands and
 * watch calls all lead to refreshThen(), which reads the player asynchronously, turns the answer
 * into a state and hands it to publish(). That last step stays silent when nothing a view must
 * redraw has changed. A fixture source starts with its sample track and skips all of this.
 */
#include "model/cards/SpotifyNow.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "platform/AppDirectory.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
// A number from outside that is no finite, non-negative number counts as 0.
double sanitizedSeconds(std::optional<double> seconds) {
    // isfinite rejects NaN and infinity, which would otherwise spread through the position
    // arithmetic and comparisons.
    return seconds && std::isfinite(*seconds) && *seconds >= 0 ? *seconds : 0.0;
}

std::optional<QUrl> artworkAddress(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    // Strict mode refuses malformed text instead of repairing it, and the scheme test drops
    // relative addresses such as "cover.png".
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}
}  // namespace

bool SpotifyNow::Track::continues(const Track& earlier) const {
    // Pausing, shuffling or a changed cover counts as a difference too, so those are published
    // even at the expected position.
    if (title != earlier.title || artist != earlier.artist || artwork != earlier.artwork ||
        playing != earlier.playing || duration != earlier.duration || shuffling != earlier.shuffling)
        return false;
    // Example: the earlier reading said 83 s while playing and this one came 1.5 s later, so 84.5
    // is expected. A position of 85 continues it; 90 is 5.5 s off, a seek, and does not.
    const double expected = earlier.livePosition(readAt);
    return std::abs(expected - position) < continuityTolerance;
}

double SpotifyNow::Track::livePosition(const QDateTime& now) const {
    if (!playing)
        return position;
    const double elapsed = double(readAt.msecsTo(now)) / 1000.0;
    // Capped at the end of the track: from 83 s of 214, both 131 s and 200 s later give 214.
    return std::min(duration, position + elapsed);
}

SpotifyNow::SpotifyNow(MusicPlayer& player, AppDirectory& apps, const Clock& clock, bool fixture, QObject* parent)
    : QObject(parent), m_player(player), m_apps(apps), m_clock(clock), m_fixture(fixture), m_poll(clock.makeTimer()) {
    m_poll->setPrecise(true);
    connect(m_poll.get(), &ClockTimer::timeout, this, &SpotifyNow::pollTick);
    if (m_fixture)
        m_state = State::playing(sampleTrack(m_clock.now()));
}

SpotifyNow::~SpotifyNow() {
    // Gives back the watch only if listen() started one; a source never watched, or a fixture, has
    // none.
    if (m_listening)
        m_player.stopWatching();
}


SpotifyNow::Track SpotifyNow::sampleTrack(const QDateTime& readAt) {
    Track track;
    track.title = QStringLiteral("Blue Hour");
    track.artist = QStringLiteral("Nova Coast");
    track.playing = true;
    track.position = 83;
    track.duration = 214;
    track.readAt = readAt;
    return track;
}

bool SpotifyNow::isPolling() const { return m_polling; }

SpotifyNow::State SpotifyNow::stateOf(const MusicPlayerAnswer& answer, const QDateTime& readAt) {
    if (std::holds_alternative<MusicPlayerGone>(answer))
        return State::notRunning();
    if (std::holds_alternative<MusicPlayerSilent>(answer))
        return State::unavailable(L("Spotify antwortet nicht"));
    // The two other answers were handled above, so std::get finds a reading here and does not
    // throw.
    const auto& reading = std::get<MusicPlayerReading>(answer);
    // Paused is not Stopped: a paused track stays a Playing state whose track has `playing` false,
    // so views can still show it.
    if (reading.playback == MusicPlayerReading::Playback::Stopped || !reading.hasTrack)
        return State::idle();
    Track track;
    track.title = reading.title;
    track.artist = reading.artist;
    track.artwork = artworkAddress(reading.artworkUrl);
    track.playing = reading.playback == MusicPlayerReading::Playback::Playing;
    track.position = sanitizedSeconds(reading.position);
    track.duration = sanitizedSeconds(reading.duration);
    track.shuffling = reading.shuffling;
    track.readAt = readAt;
    return State::playing(std::move(track));
}

void SpotifyNow::listen() {
    // Every watch() call comes through here; without this guard each would add another pair of
    // connections and repeat every refresh.
    if (m_listening)
        return;
    m_listening = true;
    m_player.startWatching();
    connect(&m_player, &MusicPlayer::changed, this, &SpotifyNow::refresh);
    connect(&m_player, &MusicPlayer::runningChanged, this, [this](bool running) {
        // A player that quits is gone at once, without a reading.
        if (running)
            refresh();
        else
            publish(State::notRunning());
    });
}

void SpotifyNow::watch(bool closely) {
    if (m_fixture)
        return;
    listen();
    if (closely) {
        // Already polling: another immediate reading would start a second chain of ticks beside
        // the first.
        if (m_polling)
            return;
        m_polling = true;
        pollTick();
        return;
    }
    m_polling = false;
    m_poll->stop();
    refresh();
}

void SpotifyNow::pollTick() {
    // The next tick is timed from the end of this reading, so a slow player
    // never has two poll readings under way.
    refreshThen([this] {
        // Checked again because watch(false) may have come while the reading was under way;
        // starting the timer then would revive a stopped poll.
        if (m_polling)
            m_poll->start(pollSeconds);
    });
}

void SpotifyNow::refresh() { refreshThen({}); }

void SpotifyNow::refreshThen(std::function<void()> after) {
    if (m_fixture)
        return;
    const QPointer<SpotifyNow> guard(this);
    // Each request takes a new number, which makes answers to earlier requests outdated even if
    // they arrive later.
    const quint64 generation = m_readings.next();
    m_player.read([guard, generation, after = std::move(after)](const MusicPlayerAnswer& answer) {
        if (!guard)
            return;
        if (guard->m_readings.isCurrent(generation))
            guard->publish(stateOf(answer, guard->m_clock.now()));
        // Runs for an outdated answer as well. If a command's refresh overtakes a poll reading,
        // that reading is not published, but its tick must still start the timer or polling would
        // end.
        if (after)
            after();
    });
}

void SpotifyNow::publish(const State& next) {
    // The stored track keeps its own `readAt`, so later readings are measured against the last
    // published one and small drifts add up. Readings that each lag by 0.5 s more are published at
    // the fourth, when the gap reaches 2.0 s.
    if (m_state.kind == State::Kind::Playing && next.kind == State::Kind::Playing &&
        next.track.continues(m_state.track))
        return;
    if (next == m_state)
        return;
    // Stored before the signal, so listeners calling state() see the new one.
    m_state = next;
    Q_EMIT stateChanged();
}

void SpotifyNow::command(MusicCommand command) {
    if (m_fixture || !m_player.isRunning())
        return;
    const QPointer<SpotifyNow> guard(this);
    // Reads again whatever result is reported, so the shown state follows the player and not the
    // command that was sent.
    m_player.send(command, [guard](bool) {
        if (guard)
            guard->refresh();
    });
}

QString SpotifyNow::requestAutomationAccess() {
    // The media-player interface asks no consent: a running player may be
    // controlled.
    if (!m_player.isRunning())
        return L("Öffne Spotify zuerst und versuche es dann erneut.");
    // Only starts a reading; the sentence is returned without waiting for its answer.
    refresh();
    return L("Spotify-Steuerung erlaubt.");
}

void SpotifyNow::open() {
    const QString id = QString::fromLatin1(appId);
    if (m_apps.isInstalled(id))
        m_apps.launch(id);
}

}  // namespace kelto
