#pragma once

#include <cstdint>

namespace kelto {

// A point in the order of the controls' reads and writes: a larger stamp
// came later. Counted instead of timed so two events never tie.
using ControlsStamp = std::uint64_t;

// A lane that writes one kind of system setting.
class WriteLane {
public:
    virtual ~WriteLane() = default;
    // True when nothing waits or is being written and the last write ended
    // before `since`.
    virtual bool settled(ControlsStamp since) const = 0;
};

}  // namespace kelto
