#pragma once

#include "platform/WatchedService.h"

#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// Which displays a brightness read may settle on.
enum class BrightnessScope {
    // The built-in panel, else the first external display that answers.
    AnyDisplay,
    // Only the built-in panel.
    BuiltInOnly,
};

// One display whose brightness the program can set, and its level 0…1 when
// it could be read.
struct BrightnessReading {
    // Stays the same for one display across reads.
    QString display{};
    bool builtIn = true;
    std::optional<float> level{};

    bool operator==(const BrightnessReading&) const = default;
};

// The brightness of the displays. Nothing here waits: answers arrive later
// on the main thread. Main thread only.
class DisplayBrightness : public WatchedService {
    Q_OBJECT

public:
    using Read = std::function<void(const std::optional<BrightnessReading>& reading)>;
    using Written = std::function<void(bool ok)>;

    using WatchedService::WatchedService;

    // Finds a display in `scope`; none when there is none.
    virtual void readBrightness(BrightnessScope scope, Read done) = 0;
    // Sets the display's level, clamped to 0…1; `done` tells whether the
    // display took it.
    virtual void writeBrightness(const QString& display, float level, Written done) = 0;

Q_SIGNALS:
    // While watched, whenever a display's brightness may have changed.
    void brightnessChanged();
};

}  // namespace kelto
