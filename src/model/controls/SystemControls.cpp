/*
 * Keeps one reading of brightness, sound output, Wi-Fi, Bluetooth, dark mode and do-not-disturb in
 * step with the system, and changes them on request. Between start() and stop() each report from a
 * service triggers a fresh read of its group, levels or switches. A setter stamps the write, sends
 * it down its lane and publishes the expected result at once; the answer triggers a read that
 * confirms or corrects it. Stamps order reads against writes, so a read that overlaps a write
 * cannot bring back an old value.
 */
#include "model/controls/SystemControls.h"

#include "platform/AudioOutputs.h"
#include "platform/DisplayBrightness.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace kelto {

// One level read: three answers that arrive in any order.
struct SystemControls::LevelRead {
    ControlsStamp started = 0;
    int generation = 0;
    // Has to match the number of questions refreshLevels() asks. A count is needed because an
    // empty field can mean either no answer yet or an answer of none.
    int unanswered = 3;
    std::optional<BrightnessReading> brightness;
    std::optional<AudioLevel> level;
    std::optional<AudioOutput> output;
};

SystemControls::SystemControls(AudioOutputs& audio, DisplayBrightness& brightness, SystemSwitches& switches,
                               QObject* parent)
    : QObject(parent),
      m_audio(audio),
      m_brightness(brightness),
      m_switches(switches),
      m_brightnessLane([this] { return nextStamp(); },
                       [this](const BrightnessWrite& write, auto done) {
                           m_brightness.writeBrightness(write.display, write.level, readBack(done, &SystemControls::refreshLevels));
                       }),
      m_audioLane([this] { return nextStamp(); },
                  [this](const AudioWrite& write, auto done) {
                      // An absent volume stays absent here instead of turning into 0.
                      const std::optional<double> volume =
                          write.volume ? std::optional<double>(*write.volume) : std::nullopt;
                      m_audio.writeOutputLevel(write.device, volume, write.muted,
                                               readBack(done, &SystemControls::refreshLevels));
                  }),
      m_wifiLane([this] { return nextStamp(); },
                 [this](bool on, auto done) { m_switches.writeWifi(on, readBack(done, &SystemControls::refreshSwitches)); }),
      m_bluetoothLane([this] { return nextStamp(); },
                      [this](bool on, auto done) { m_switches.writeBluetooth(on, readBack(done, &SystemControls::refreshSwitches)); }),
      m_darkLane([this] { return nextStamp(); },
                 [this](bool dark, auto done) { m_switches.writeDark(dark, readBack(done, &SystemControls::refreshSwitches)); }) {}

// The answer to a write ends it on its lane, then reads its group back, so
// the reading shows what the system took.
std::function<void(bool)> SystemControls::readBack(std::function<void()> done, void (SystemControls::*read)()) {
    // The result flag is ignored: a refused write is read back like an accepted one, which returns
    // the reading to the real state.
    return [self = QPointer<SystemControls>(this), done = std::move(done), read](bool) {
        // Has to come before the read. The lane stamps the finish here, and settled() accepts only
        // reads stamped later; a read begun first would have its values dropped.
        done();
        if (self)
            (self->*read)();
    };
}

// Stopping calls into the services, so they have to outlive this object while it runs.
SystemControls::~SystemControls() {
    stop();
}

void SystemControls::start() {
    if (m_running)
        return;
    m_running = true;
    // Answers to reads begun in an earlier run carry the old number and are not taken over.
    ++m_generation;
    // The services report their changes while watched; each report reads
    // its group again.
    connect(&m_audio, &AudioOutputs::defaultOutputChanged, this, &SystemControls::refreshLevels);
    connect(&m_brightness, &DisplayBrightness::brightnessChanged, this, &SystemControls::refreshLevels);
    connect(&m_switches, &SystemSwitches::switchesChanged, this, &SystemControls::refreshSwitches);
    connect(&m_audio, &PlatformService::availabilityChanged, this, &SystemControls::refreshLevels);
    connect(&m_switches, &PlatformService::availabilityChanged, this, &SystemControls::refreshSwitches);
    // Watching begins after the connections are made, so a change reported right away is not
    // missed.
    m_audio.startWatching();
    m_brightness.startWatching();
    m_switches.startWatching();
    refresh();
}

void SystemControls::stop() {
    if (!m_running)
        return;
    m_running = false;
    ++m_generation;
    // Cuts every connection from the service to this object, so the next start() does not leave
    // refreshes connected twice.
    disconnect(&m_audio, nullptr, this, nullptr);
    disconnect(&m_brightness, nullptr, this, nullptr);
    disconnect(&m_switches, nullptr, this, nullptr);
    m_audio.stopWatching();
    m_brightness.stopWatching();
    m_switches.stopWatching();
}

void SystemControls::refresh() {
    refreshLevels();
    refreshSwitches();
}

void SystemControls::refreshLevels() {
    // The answer to a write that outlasts stop() also ends up here and reads nothing.
    if (!m_running)
        return;
    if (m_levelReadPending) {
        m_levelReadAgain = true;
        return;
    }
    m_levelReadPending = true;
    // Shared by the three callbacks and kept alive by them until the last one has answered.
    auto read = std::make_shared<LevelRead>();
    // Stamped before the first question, so a write sent while the answers are on their way counts
    // as newer than this read.
    read->started = nextStamp();
    read->generation = m_generation;
    QPointer<SystemControls> self(this);
    auto answered = [self, read] {
        // Counts down whether the value was readable or not; the last answer, whichever it is,
        // hands over the group.
        if (--read->unanswered == 0 && self)
            self->levelsRead(*read);
    };
    m_brightness.readBrightness(BrightnessScope::AnyDisplay,
                                [read, answered](const std::optional<BrightnessReading>& brightness) {
                                    read->brightness = brightness;
                                    answered();
                                });
    m_audio.readOutputLevel([read, answered](const std::optional<AudioLevel>& level) {
        read->level = level;
        answered();
    });
    m_audio.readDefaultOutput([read, answered](const std::optional<AudioOutput>& output) {
        read->output = output;
        answered();
    });
}

void SystemControls::levelsRead(const LevelRead& read) {
    m_levelReadPending = false;
    if (!m_running || read.generation != m_generation)
        return;
    // Starts from the present reading, so fields skipped below keep their values.
    ControlsReading next = m_reading;
    // Brightness and audio are judged apart, so moving the volume does not hold back a brightness
    // reading.
    if (m_lastBrightnessWrite < read.started && m_brightnessLane.settled(read.started)) {
        m_brightnessTarget = read.brightness ? std::optional(read.brightness->display) : std::nullopt;
        next.brightness = read.brightness ? read.brightness->level : std::nullopt;
    }
    // Both tests are needed. With a write stamped 4, a read stamped 5 and the write's answer
    // stamped 6, the first test passes, but the read may have seen the old volume; the lane's
    // finish at 6 is not before 5, so the values are dropped.
    if (m_lastAudioWrite < read.started && m_audioLane.settled(read.started)) {
        // Later writes go to the device read here; without one, setVolume() and toggleMute() do
        // nothing.
        m_audioTarget = read.level ? std::optional(read.level->device) : std::nullopt;
        next.volume = read.level ? std::optional(float(read.level->volume)) : std::nullopt;
        next.muted = read.level && read.level->muted;
        next.output = read.output ? read.output->name : std::nullopt;
    }
    publish(next);
    // However many refreshes were asked for during this read, one more read covers them.
    if (std::exchange(m_levelReadAgain, false))
        refreshLevels();
}

void SystemControls::refreshSwitches() {
    if (!m_running)
        return;
    if (m_switchReadPending) {
        m_switchReadAgain = true;
        return;
    }
    m_switchReadPending = true;
    const ControlsStamp started = nextStamp();
    const int generation = m_generation;
    QPointer<SystemControls> self(this);
    m_switches.readSwitches([self, started, generation](const SwitchesReading& read) {
        if (self)
            self->switchesRead(started, generation, read);
    });
}

void SystemControls::switchesRead(ControlsStamp started, int generation, const SwitchesReading& read) {
    m_switchReadPending = false;
    // One answer covers all the switches, so a toggle of any of them drops it whole. The read that
    // follows the end of the write brings the current values.
    if (m_running && generation == m_generation && m_lastWrite < started && switchLanesSettled(started)) {
        ControlsReading next = m_reading;
        next.wifi = read.wifi;
        // A network name is kept only while Wi-Fi is on.
        next.wifiName = read.wifi.value_or(false) ? read.wifiName : std::nullopt;
        next.bluetooth = read.bluetooth;
        next.bluetoothAccess = BluetoothAccess::AllowedAlways;
        next.dark = read.dark.value_or(false);
        next.darkSettable = read.darkSettable;
        // None means the service gave no do-not-disturb state; a known but inactive one is kept
        // with `active` false.
        next.focus = read.doNotDisturb
                         ? std::optional(FocusReading{.active = read.doNotDisturb->active,
                                                      .name = read.doNotDisturb->name,
                                                      .symbol = std::nullopt})
                         : std::nullopt;
        publish(next);
    }
    // Also reached when the values were dropped, so a refresh asked for in the meantime is still
    // carried out.
    if (std::exchange(m_switchReadAgain, false))
        refreshSwitches();
}

bool SystemControls::switchLanesSettled(ControlsStamp since) const {
    return m_wifiLane.settled(since) && m_bluetoothLane.settled(since) && m_darkLane.settled(since);
}

void SystemControls::publish(const ControlsReading& reading) {
    // A report that changed nothing ends here without a signal, so listeners hear of real changes
    // only.
    if (reading == m_reading)
        return;
    m_reading = reading;
    Q_EMIT readingChanged();
}

void SystemControls::setBrightness(float level, bool tracking) {
    if (!m_brightnessTarget)
        return;
    // Stamped before sending, so a read already under way cannot overwrite the new level.
    m_lastBrightnessWrite = nextStamp();
    m_brightnessLane.send(BrightnessWrite{*m_brightnessTarget, level});
    // While tracking, the level is written but not published from here; the closing call without
    // tracking publishes it.
    if (tracking)
        return;
    ControlsReading next = m_reading;
    next.brightness = level;
    publish(next);
}

void SystemControls::setVolume(float level, bool tracking) {
    if (!m_audioTarget)
        return;
    m_lastAudioWrite = nextStamp();
    // Raising the volume unmutes; moving it to 0 leaves the mute as it is.
    const bool muted = level > 0 ? false : m_reading.muted;
    m_audioLane.send(AudioWrite{*m_audioTarget, level, muted});
    if (tracking)
        return;
    ControlsReading next = m_reading;
    next.volume = level;
    if (level > 0)
        next.muted = false;
    publish(next);
}

void SystemControls::toggleMute() {
    if (!m_audioTarget)
        return;
    m_lastAudioWrite = nextStamp();
    ControlsReading next = m_reading;
    // Flips the published value, so two quick toggles end where they began even if the system has
    // not answered the first.
    next.muted = !next.muted;
    m_audioLane.send(AudioWrite{*m_audioTarget, next.volume, next.muted});
    publish(next);
}

void SystemControls::toggleWifi() {
    // An unknown state has no opposite, so nothing is sent until a read has given one.
    if (!m_reading.wifi)
        return;
    // The three switches share this stamp, though each has its own lane and a slow answer on one
    // does not delay another.
    m_lastWrite = nextStamp();
    ControlsReading next = m_reading;
    next.wifi = !*next.wifi;
    m_wifiLane.send(*next.wifi);
    publish(next);
}

void SystemControls::toggleBluetooth() {
    if (!m_reading.bluetooth)
        return;
    m_lastWrite = nextStamp();
    ControlsReading next = m_reading;
    next.bluetooth = !*next.bluetooth;
    m_bluetoothLane.send(*next.bluetooth);
    publish(next);
}

bool SystemControls::openSoundSettings() {
    return m_audio.openSoundSettings();
}

void SystemControls::toggleDark() {
    // `dark` reads false when the state is unknown, so it cannot serve as the guard the way the
    // optional Wi-Fi and Bluetooth states do.
    if (!m_reading.darkSettable)
        return;
    m_lastWrite = nextStamp();
    ControlsReading next = m_reading;
    next.dark = !next.dark;
    m_darkLane.send(next.dark);
    publish(next);
}

}  // namespace kelto
