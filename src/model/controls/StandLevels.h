#pragma once

#include "model/controls/LevelBackend.h"

#include <QMetaObject>
#include <QObject>

namespace kelto {

// Levels held in memory, for the media-key self-test: reads give the fields,
// writes store them and succeed. Answers come after the call, as a real
// backend's do.
class StandLevels final : public QObject, public LevelBackend {
public:
    std::optional<float> volume = 0.5f;
    std::optional<float> brightness = 0.5f;
    bool muted = false;

    void readSound(Sound done) override {
        later([this, done] { done(volume, muted); });
    }
    void writeSound(float level, bool mute, Done done) override {
        volume = level;
        muted = mute;
        later([done] { done(true); });
    }
    void readBrightness(Level done) override {
        later([this, done] { done(brightness); });
    }
    void writeBrightness(float level, Done done) override {
        brightness = level;
        later([done] { done(true); });
    }

private:
    template <class Work>
    void later(Work work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    }
};

}  // namespace kelto
