/*
 * Turns presses of the volume, mute and brightness keys into level changes and a matching notch
 * alert. A press joins its channel's waiting list; once the current level is known, the serve step
 * applies the whole list, hands the result to a write lane and shows it. Sound and brightness run
 * through separate channels, so a slow answer on one does not delay the other. Keys are taken in
 * two rounds: the sound keys at once, the full set after a brightness read succeeds. m_generation
 * tells answers of the present run from those of an earlier one.
 */
#include "model/controls/MediaKeyHUD.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotchAlert.h"
#include "model/controls/LevelBackend.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

namespace {

// Both steps are powers of two, which a float holds exactly, so sixteen coarse presses from 0 land
// on 1 without drift.
constexpr float kStep = 1.0f / 16;
constexpr float kFineStep = 1.0f / 64;
constexpr double kAlertSeconds = 1.6;
// Serves twice: as the first round of keys to take, and in isSoundKey() as the test that picks a
// press's channel.
const QList<MediaKey> kSoundKeys{MediaKey::VolumeUp, MediaKey::VolumeDown, MediaKey::Mute};
const QList<MediaKey> kAllKeys{MediaKey::VolumeUp, MediaKey::VolumeDown, MediaKey::Mute, MediaKey::BrightnessUp,
                               MediaKey::BrightnessDown};

bool isSoundKey(MediaKey key) {
    return kSoundKeys.contains(key);
}

bool anyHeld(const QList<std::pair<MediaKey, MediaKeyHold>>& holds, MediaKeyHold kind) {
    return std::any_of(holds.cbegin(), holds.cend(), [kind](const auto& hold) { return hold.second == kind; });
}

}  // namespace

MediaKeyHUD::MediaKeyHUD(MediaKeys& keys, LevelBackend& levels, AlertCenter& alerts, QObject* parent)
    : QObject(parent),
      m_keys(keys),
      m_levels(&levels),
      m_alerts(alerts),
      m_soundLane([this] { return ++m_stamp; },
                  [this](const Sound& sound, auto done) {
                      // m_levels is looked up when the write starts, so a write begun after
                      // setLevels() goes to the new backend.
                      m_levels->writeSound(sound.volume, sound.muted, [self = QPointer(this), done](bool ok) {
                          // A refused write: the next press reads anew.
                          if (self && !ok)
                              self->m_sound.reset();
                          // Called after a refused write as well: without it the lane would stay
                          // busy and hold back later levels.
                          done();
                      });
                  }),
      m_brightnessLane([this] { return ++m_stamp; },
                       [this](float level, auto done) {
                           m_levels->writeBrightness(level, [self = QPointer(this), done](bool ok) {
                               if (self && !ok)
                                   self->m_brightness.reset();
                               done();
                           });
                       }) {
    connect(&m_keys, &MediaKeys::keyEvent, this, &MediaKeyHUD::keyEvent);
}

MediaKeyHUD::~MediaKeyHUD() {
    stop();
}

void MediaKeyHUD::setLevels(LevelBackend& levels) {
    m_levels = &levels;
    // The cached levels belong to the former backend; forgetting them makes the next press read
    // from the new one.
    m_sound.reset();
    m_brightness.reset();
}

bool MediaKeyHUD::isRunning() const {
    // Worked out from the holds on each call, so it turns false by itself once no key is taken any
    // more.
    return m_started && anyHeld(m_keys.holds(), MediaKeyHold::Taken);
}

bool MediaKeyHUD::anyHeldElsewhere() const {
    return anyHeld(m_keys.holds(), MediaKeyHold::HeldElsewhere);
}

// Running, it changes nothing. Otherwise every key is asked for anew, so a
// key that another program has given up since the last try is taken now.
bool MediaKeyHUD::start() {
    if (isRunning())
        return true;
    if (!m_keys.isAvailable())
        return false;
    // Voids a brightness answer still on its way from an earlier start.
    const int generation = ++m_generation;
    m_started = true;
    m_keys.take(kSoundKeys);
    // The brightness keys only where the panel's level can be read: taken
    // without it, they would do nothing at all.
    m_levels->readBrightness([self = QPointer(this), generation](std::optional<float> level) {
        if (!self || !self->m_started || self->m_generation != generation || !level)
            return;
        self->m_keys.take(kAllKeys);
        Q_EMIT self->holdsChanged();
    });
    Q_EMIT holdsChanged();
    // Looks at the holds before the brightness read has answered, so success here rests on the
    // sound keys.
    return isRunning();
}

void MediaKeyHUD::stop() {
    ++m_generation;
    // An answer of an older generation returns before it clears `reading`. Emptying the channel
    // here lets presses after the next start read again instead of waiting for that answer.
    m_soundChannel = {};
    m_brightnessChannel = {};
    if (!m_started)
        return;
    m_started = false;
    m_keys.release();
    Q_EMIT holdsChanged();
}

void MediaKeyHUD::follow(const Defaults& defaults) {
    // The lambda keeps a reference to `defaults`, which therefore has to outlive the watch.
    const auto apply = [this, &defaults] {
        if (NotchSettings::mediaKeyHUD.value(defaults))
            start();
        else
            stop();
    };
    apply();
    NotchSettings::mediaKeyHUD.watch(defaults, this, apply);
}

float MediaKeyHUD::stepped(float level, bool up, bool fine) {
    const float step = fine ? kFineStep : kStep;
    // Snaps to the grid first, then moves one step. A coarse step up from 0.53 rounds 8.48 to 8,
    // so 0.5 + 0.0625 gives 0.5625; a step down from 0.03 gives -0.0625, which the next line
    // raises to 0.
    const float next = std::round(level / step) * step + (up ? step : -step);
    return next <= 0 ? 0.0f : std::min(next, 1.0f);
}

// A muted output shows the slashed speaker and an empty bar whatever its volume; an unmuted volume
// of 0 shares the symbol but keeps the volume title. Levels of 0.3125, 0.5 and 0.6875 give one,
// two and three waves.
NotchAlert MediaKeyHUD::volumeAlert(float level, bool muted) {
    QString symbol = QStringLiteral("speaker.slash.fill");
    if (!muted && level > 0)
        symbol = level < 0.34f   ? QStringLiteral("speaker.wave.1.fill")
                 : level < 0.67f ? QStringLiteral("speaker.wave.2.fill")
                                 : QStringLiteral("speaker.wave.3.fill");
    return NotchAlert{.symbol = symbol,
                      .title = muted ? L("Stumm") : L("Lautstärke"),
                      .tint = NotchAlert::Tint::Blue,
                      .duration = kAlertSeconds,
                      .key = QStringLiteral("hud.volume"),
                      .level = muted ? 0.0 : double(level)};
}

NotchAlert MediaKeyHUD::brightnessAlert(float level) {
    return NotchAlert{.symbol = level > 0.5f ? QStringLiteral("sun.max.fill") : QStringLiteral("sun.min.fill"),
                      .title = L("Helligkeit"),
                      .tint = NotchAlert::Tint::Orange,
                      .duration = kAlertSeconds,
                      .key = QStringLiteral("hud.brightness"),
                      .level = double(level)};
}

// Key-ups need nothing: the desktop never saw the key-down either.
void MediaKeyHUD::keyEvent(MediaKey key, bool down, bool fine) {
    if (!m_started || !down)
        return;
    const bool sound = isSoundKey(key);
    Channel& channel = sound ? m_soundChannel : m_brightnessChannel;
    channel.waiting.append(Press{key, fine});
    // The read under way serves this press too when it answers.
    if (channel.reading)
        return;
    if (sound) {
        // While a write is in flight the system may still report the old level, so the press
        // builds on the level last sent. With the lane quiet it reads again, since something else
        // may have moved the level.
        if (m_sound && m_soundLane.busy())
            serveSound();
        else
            readSound();
    } else {
        if (m_brightness && m_brightnessLane.busy())
            serveBrightness();
        else
            readBrightness();
    }
}

void MediaKeyHUD::readSound() {
    m_soundChannel.reading = true;
    m_levels->readSound([self = QPointer(this), generation = m_generation](std::optional<float> volume, bool muted) {
        if (!self || self->m_generation != generation)
            return;
        self->m_soundChannel.reading = false;
        self->m_sound = volume ? std::optional(Sound{*volume, muted}) : std::nullopt;
        self->serveSound();
    });
}

void MediaKeyHUD::readBrightness() {
    m_brightnessChannel.reading = true;
    m_levels->readBrightness([self = QPointer(this), generation = m_generation](std::optional<float> level) {
        if (!self || self->m_generation != generation)
            return;
        self->m_brightnessChannel.reading = false;
        self->m_brightness = level;
        self->serveBrightness();
    });
}

// Without a readable volume the presses change nothing and show nothing.
void MediaKeyHUD::serveSound() {
    // Emptied before the check below, so presses on an unreadable volume are dropped rather than
    // applied later.
    const QList<Press> presses = std::exchange(m_soundChannel.waiting, {});
    if (!m_sound)
        return;
    // A reference, so the steps add up in m_sound itself: from 0.5, three waiting coarse ups give
    // 0.5625, 0.625 and 0.6875, then one write and one alert.
    Sound& sound = *m_sound;
    for (const Press& press : presses) {
        if (press.key == MediaKey::Mute) {
            sound.muted = !sound.muted;
            continue;
        }
        const bool up = press.key == MediaKey::VolumeUp;
        sound.volume = stepped(sound.volume, up, press.fine);
        // Raising the volume unmutes; lowering it leaves a muted output muted.
        if (up)
            sound.muted = false;
    }
    m_soundLane.send(sound);
    m_alerts.showLevel(volumeAlert(sound.volume, sound.muted));
}

void MediaKeyHUD::serveBrightness() {
    const QList<Press> presses = std::exchange(m_brightnessChannel.waiting, {});
    if (!m_brightness)
        return;
    // Sound keys never reach this channel, so a key other than brightness up counts as down.
    for (const Press& press : presses)
        m_brightness = stepped(*m_brightness, press.key == MediaKey::BrightnessUp, press.fine);
    m_brightnessLane.send(*m_brightness);
    m_alerts.showLevel(brightnessAlert(*m_brightness));
}

}  // namespace kelto
