#pragma once

#include <functional>
#include <optional>

namespace kelto {

// How the media-key level display reads and sets the levels (0…1). Every
// answer comes later on the main thread; a read that fails answers none, a
// write that fails answers false.
class LevelBackend {
public:
    using Level = std::function<void(std::optional<float> level)>;
    // The volume and whether the output is muted; none when unreadable.
    using Sound = std::function<void(std::optional<float> volume, bool muted)>;
    using Done = std::function<void(bool ok)>;

    virtual ~LevelBackend() = default;

    virtual void readSound(Sound done) = 0;
    virtual void writeSound(float volume, bool muted, Done done) = 0;
    // The built-in panel only: external displays are not driven by the keys.
    virtual void readBrightness(Level done) = 0;
    virtual void writeBrightness(float level, Done done) = 0;
};

}  // namespace kelto
