#pragma once

#include "platform/AudioOutputs.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

class AlertCenter;

// Announces a change of the sound output: when the default output device
// really changed, the notch shows a short alert with the new device's name
// and symbol, and the shown sound levels are read again. Runs while the
// "notchAudioOutputHUD" setting is on (whoever reads the setting switches
// it). Main thread only.
class AudioOutputWatcher : public QObject {
    Q_OBJECT

public:
    // `outputs` and `alerts` must outlive the watcher.
    AudioOutputWatcher(AudioOutputs& outputs, AlertCenter& alerts, QObject* parent = nullptr);
    ~AudioOutputWatcher() override;

    // Begins watching and notes the device in use now, so that it is not
    // announced; does nothing when already watching.
    void start();
    // Ends watching; does nothing when not watching. The device last seen
    // is kept, so a later start() does not announce it again.
    void stop();
    bool isWatching() const { return m_watching; }

    // The id of the output device last seen; none before the first read.
    const std::optional<QString>& lastDevice() const { return m_lastDevice; }

    // Called after an announced change so the shown levels follow the new
    // device. Empty by default.
    void setLevelRefresh(std::function<void()> refresh) { m_refreshLevels = std::move(refresh); }

private:
    using ReadNumber = quint64;

    void changed();
    void noteStartingDevice(ReadNumber number, const std::optional<AudioOutput>& output);
    void announceIfNew(ReadNumber number, const std::optional<AudioOutput>& output);
    bool isOutdated(ReadNumber number) const { return number < m_newestApplied; }

    AudioOutputs& m_outputs;
    AlertCenter& m_alerts;
    bool m_watching = false;
    std::optional<QString> m_lastDevice;
    std::function<void()> m_refreshLevels;
    // Reads are numbered as they start; a read that started before the one
    // that last set the device is out of date when it comes back.
    ReadNumber m_nextRead = 1;
    ReadNumber m_newestApplied = 0;
};

}  // namespace kelto
