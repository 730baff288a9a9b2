#pragma once

#include <optional>

namespace kelto {

// The claim on the scroll gesture in progress.
struct NotchScrollOwnership {
    // Absent: no gesture decided. True: the notch owns the gesture. False: it
    // began elsewhere and passes on, even where it crosses the notch.
    std::optional<bool> owner;
    // Event time (seconds) of the last phased event seen.
    std::optional<double> lastTime;

    void reset() {
        owner.reset();
        lastTime.reset();
    }

    bool operator==(const NotchScrollOwnership&) const = default;
};

}  // namespace kelto
