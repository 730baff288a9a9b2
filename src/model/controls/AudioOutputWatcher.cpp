/*
 * Turns change signals from the sound outputs into alerts, but only when the device id differs
 * from the last one noted. start() begins a first read that is noted silently, and each later
 * signal begins another whose result goes to announceIfNew(). Results come back through callbacks,
 * so reads carry rising numbers that keep a late result from replacing a newer one.
 */
#include "model/controls/AudioOutputWatcher.h"

#include "core/Localization.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotchAlert.h"

#include <QPointer>

namespace kelto {

namespace {
constexpr double alertSeconds = 2.6;
}  // namespace

AudioOutputWatcher::AudioOutputWatcher(AudioOutputs& outputs, AlertCenter& alerts, QObject* parent)
    : QObject(parent), m_outputs(outputs), m_alerts(alerts) {}

AudioOutputWatcher::~AudioOutputWatcher() {
    stop();
}

void AudioOutputWatcher::start() {
    if (m_watching)
        return;
    m_watching = true;
    const ReadNumber number = m_nextRead++;
    // The callback may run after the watcher is gone; the QPointer is then null and the result is
    // dropped.
    QPointer<AudioOutputWatcher> alive(this);
    m_outputs.readDefaultOutput([alive, number](const std::optional<AudioOutput>& output) {
        if (alive)
            alive->noteStartingDevice(number, output);
    });
    connect(&m_outputs, &AudioOutputs::defaultOutputChanged, this, &AudioOutputWatcher::changed);
    m_outputs.startWatching();
}

void AudioOutputWatcher::stop() {
    if (!m_watching)
        return;
    m_watching = false;
    disconnect(&m_outputs, &AudioOutputs::defaultOutputChanged, this, &AudioOutputWatcher::changed);
    m_outputs.stopWatching();
}

void AudioOutputWatcher::changed() {
    const ReadNumber number = m_nextRead++;
    QPointer<AudioOutputWatcher> alive(this);
    m_outputs.readDefaultOutput([alive, number](const std::optional<AudioOutput>& output) {
        if (alive)
            alive->announceIfNew(number, output);
    });
}

void AudioOutputWatcher::noteStartingDevice(ReadNumber number, const std::optional<AudioOutput>& output) {
    // A change announced while this read was under way is newer than what
    // it found.
    if (isOutdated(number))
        return;
    // If read 2, from a change, is applied before read 1 from start(), this is already 2, and 1 <
    // 2 drops the starting read.
    m_newestApplied = number;
    m_lastDevice = output ? std::optional<QString>(output->id) : std::nullopt;
}

void AudioOutputWatcher::announceIfNew(ReadNumber number, const std::optional<AudioOutput>& output) {
    // A nameless device is not noted either, so a later read that brings its name can still
    // announce it.
    if (!output || !output->name || isOutdated(number))
        return;
    if (m_lastDevice == output->id)
        return;
    m_newestApplied = number;
    m_lastDevice = output->id;
    if (m_refreshLevels)
        m_refreshLevels();
    m_alerts.post(NotchAlert{
        .symbol = output->symbol,
        .title = *output->name,
        .subtitle = L("Ton-Ausgabe"),
        .tint = NotchAlert::Tint::Blue,
        .duration = alertSeconds,
    });
}

}  // namespace kelto
