#pragma once

#include "model/controls/LevelBackend.h"

#include <QObject>
#include <QString>

namespace kelto {

class AudioOutputs;
class DisplayBrightness;

// The machine's own levels: the default sound output and the built-in
// panel. A write goes to the device the last read found.
class SystemLevels final : public QObject, public LevelBackend {
    Q_OBJECT

public:
    SystemLevels(AudioOutputs& audio, DisplayBrightness& brightness, QObject* parent = nullptr);

    void readSound(Sound done) override;
    void writeSound(float volume, bool muted, Done done) override;
    void readBrightness(Level done) override;
    void writeBrightness(float level, Done done) override;

private:
    AudioOutputs& m_audio;
    DisplayBrightness& m_brightness;
    QString m_device;
    QString m_display;
};

}  // namespace kelto
