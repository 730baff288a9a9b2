/*
 * Reads and writes the sound output's and the built-in panel's levels through the two platform
 * services. Each successful read remembers the device or display it found, and the matching write
 * addresses that one, so a read has to succeed before a write can.
 */
#include "model/controls/SystemLevels.h"

#include "platform/AudioOutputs.h"
#include "platform/DisplayBrightness.h"

#include <QPointer>

namespace kelto {

SystemLevels::SystemLevels(AudioOutputs& audio, DisplayBrightness& brightness, QObject* parent)
    : QObject(parent), m_audio(audio), m_brightness(brightness) {}

void SystemLevels::readSound(Sound done) {
    m_audio.readOutputLevel([self = QPointer(this), done = std::move(done)](const std::optional<AudioLevel>& level) {
        // A failed read keeps the device found earlier, so later writes still go there. `done` is
        // called even when this object is gone; only the remembering is skipped.
        if (self && level)
            self->m_device = level->device;
        done(level ? std::optional(float(level->volume)) : std::nullopt, level && level->muted);
    });
}

void SystemLevels::writeSound(float volume, bool muted, Done done) {
    // No read has named a device yet: the write fails at once, and `done` runs before this call
    // returns.
    if (m_device.isEmpty()) {
        done(false);
        return;
    }
    m_audio.writeOutputLevel(m_device, double(volume), muted, std::move(done));
}

void SystemLevels::readBrightness(Level done) {
    m_brightness.readBrightness(BrightnessScope::BuiltInOnly,
                                [self = QPointer(this), done = std::move(done)](
                                    const std::optional<BrightnessReading>& reading) {
                                    // A reading can name a display yet carry no level; the display
                                    // is still remembered, and `done` gets none.
                                    if (self && reading)
                                        self->m_display = reading->display;
                                    done(reading ? reading->level : std::nullopt);
                                });
}

void SystemLevels::writeBrightness(float level, Done done) {
    if (m_display.isEmpty()) {
        done(false);
        return;
    }
    m_brightness.writeBrightness(m_display, level, std::move(done));
}

}  // namespace kelto
