/*
 * Gathers the machine readings for the side places and passes each answer to a callback or
 * announces it by a signal. Disk, memory, camera and network counts are read on the work pool,
 * while volume and recording are asked of the audio service. The network rate is shared state:
 * each measurement is compared with the last readable count, and callers get the held rate
 * meanwhile. Caps lock is counted by watchers, so each watchCapsLock() needs its matching
 * unwatchCapsLock().
 */
#include "model/slots/SlotReadings.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/SlotSettings.h"
#include "model/pages/InputLanguage.h"
#include "platform/AudioOutputs.h"
#include "platform/CameraUse.h"
#include "platform/CapsLock.h"
#include "platform/MachineStats.h"

#include <QTime>

#include <utility>

namespace kelto {

namespace {
// Network places drawn in the same moment share one measurement.
constexpr double slotReadingsSharedRateAge = 0.5;
}  // namespace

SlotReadings::SlotReadings(const Services& services, QObject* parent) : QObject(parent), m_services(services) {
    connect(&m_services.capsLock, &CapsLock::changed, this, &SlotReadings::capsLockChanged);
    SlotSettings::customText.watch(m_services.defaults, this, [this] { Q_EMIT customTextChanged(); });
}

SlotReadings::~SlotReadings() {
    // Stops only a watch that this object started, even if watchers are still counted.
    if (m_startedCapsLock)
        m_services.capsLock.stop();
}

std::optional<double> SlotReadings::networkRate() {
    const double now = uptime();
    // The age runs from the start of a measurement: after one begun at 100.0 s, a call at 100.3 s
    // gets the held rate and one at 100.6 s starts another. m_measuredOnce keeps the initial
    // m_lastRateAt of 0 from passing as a recent measurement just after boot.
    if (m_measuring || (m_measuredOnce && now - m_lastRateAt < slotReadingsSharedRateAge))
        return m_lastRate;
    m_measuring = true;
    m_lastRateAt = now;
    // The worker gets the service's pointer rather than this object, as the services outlive the
    // readings.
    MachineStats* stats = &m_services.stats;
    m_services.pool.run(
        this, [stats] { return stats->receivedBytes(); },
        [this, now](const std::optional<quint64>& bytes) { measured(now, bytes); });
    return m_lastRate;
}

// An unreadable interface list gives no rate and leaves the last count.
void SlotReadings::measured(double uptime, const std::optional<quint64>& bytes) {
    m_measuring = false;
    m_measuredOnce = true;
    std::optional<double> rate;
    // After an unreadable count the next rate spans the longer time since the last readable one.
    if (bytes) {
        const MacReadings::ByteCount count{.bytes = *bytes, .uptime = uptime};
        rate = MacReadings::rateBetween(m_lastBytes, count);
        m_lastBytes = count;
    }
    // Stores the new rate and compares the old one with it; a change between none and a value
    // counts too.
    if (std::exchange(m_lastRate, rate) != rate)
        Q_EMIT networkRateChanged();
}

// A failed read delivers 0 rather than none, so a polled place can keep none for the time before
// its first reading.
void SlotReadings::readDiskFree(Deliver<double> done) {
    MachineStats* stats = &m_services.stats;
    m_services.pool.run(
        this, [stats] { return stats->diskSpace(); },
        [done = std::move(done)](const std::optional<DiskSpace>& disk) { done(disk ? disk->free : 0.0); });
}

void SlotReadings::readMemoryShare(Deliver<double> done) {
    MachineStats* stats = &m_services.stats;
    const double physical = stats->physicalMemory();
    m_services.pool.run(
        this, [stats] { return stats->memory(); },
        [done = std::move(done), physical](const std::optional<MemoryUse>& memory) {
            // The physical memory size is preferred and the total of the same reading stands in
            // when it is 0. With 6 GB used of 16 the share is 0.375; with no usable total it is 0,
            // which avoids a division by zero.
            const double total = physical > 0 ? physical : (memory ? memory->total : 0);
            done(memory && total > 0 ? memory->used / total : 0.0);
        });
}

void SlotReadings::readVolume(Deliver<double> done) {
    m_services.audio.readOutputLevel(
        [done = std::move(done)](const std::optional<AudioLevel>& level) { done(MacReadings::volumeValue(level)); });
}

// The camera is looked for on the pool, then the sound server is asked for
// recordings.
void SlotReadings::readPrivacy(Deliver<PrivacyState> done) {
    CameraUse* camera = &m_services.camera;
    AudioOutputs* audio = &m_services.audio;
    m_services.pool.run(
        this, [camera] { return camera->cameraInUse(); },
        [audio, done = std::move(done)](bool cameraInUse) {
            // The camera answer is carried into the second request, so `done` is called only once
            // both halves are known.
            audio->readRecording([cameraInUse, done](bool recording) {
                done(PrivacyState{.camera = cameraInUse, .microphone = recording});
            });
        });
}

double SlotReadings::uptime() const { return m_services.clock.bootSeconds(); }

QString SlotReadings::inputLanguage() { return InputLanguage::shown(m_services.keyboard); }

void SlotReadings::watchCapsLock() {
    // The watcher is counted even when someone else runs the watch; m_startedCapsLock then stays
    // false and unwatchCapsLock() leaves that watch alone.
    if (m_capsLockWatchers++ > 0 || m_services.capsLock.isStarted())
        return;
    m_services.capsLock.start();
    m_startedCapsLock = true;
    // capsLockOn() is false while the watch is stopped, so starting it can change the answer
    // without a key press.
    Q_EMIT capsLockChanged();
}

void SlotReadings::unwatchCapsLock() {
    // A surplus call at 0 is ignored, so the count never goes negative. With two watchers the
    // first call leaves 1 and the watch runs on.
    if (m_capsLockWatchers == 0 || --m_capsLockWatchers > 0)
        return;
    if (std::exchange(m_startedCapsLock, false))
        m_services.capsLock.stop();
}

bool SlotReadings::capsLockOn() const { return m_services.capsLock.isStarted() && m_services.capsLock.isOn(); }

QString SlotReadings::customText() const {
    const QString text = SlotSettings::customText.value(m_services.defaults);
    return text.isEmpty() ? L("Text") : text;
}

// Replaces both functions together; empty ones mean no sun events and no refresh.
void SlotReadings::setSunSource(SunEvents events, std::function<void()> refreshIfNeeded) {
    m_sunEvents = std::move(events);
    m_refreshSun = std::move(refreshIfNeeded);
    Q_EMIT sunEventsChanged();
}

std::optional<SunEvent> SlotReadings::nextSunEvent(const QDateTime& now) const {
    if (!m_sunEvents)
        return std::nullopt;
    QDateTime minute = now;
    // Drops the seconds: at 06:30:45 an event at 06:30:00 is over, but one at 06:30:20 is still
    // returned. The first match is the next event only because the source's list is in ascending
    // order.
    minute.setTime(QTime(now.time().hour(), now.time().minute()));
    for (const SunEvent& event : m_sunEvents()) {
        if (event.date > minute)
            return event;
    }
    return std::nullopt;
}

void SlotReadings::refreshSunIfNeeded() {
    if (m_refreshSun)
        m_refreshSun();
}

}  // namespace kelto
