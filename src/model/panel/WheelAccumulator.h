#pragma once

#include "model/panel/ScrollSample.h"

#include <optional>

namespace kelto {

// Turns scroll input along one axis into page steps: a wheel line or 70 points
// of travel make one step, a phased (trackpad) gesture makes at most one, and
// momentum never steps. The vertical counter also limits phase-less wheels to
// one step per 0.3 s, since a free-spinning wheel would otherwise race through.
class WheelAccumulator {
public:
    explicit WheelAccumulator(bool vertical);

    // +1 for the next page, -1 for the previous one, 0 for none.
    int step(const ScrollSample& event);

    // Forgets the running count; the time of the last phase-less step stays,
    // so the vertical limit still holds across a reset.
    void reset();

    double travel() const { return travel_; }
    bool spent() const { return spent_; }
    std::optional<double> lastInput() const { return lastInput_; }
    double lastStep() const { return lastStep_; }
    bool vertical() const { return vertical_; }

private:
    bool restartsCount(const ScrollSample& event) const;
    bool onAxis(const ScrollSample& event) const;
    bool allowsPhaselessStep(double time);

    double travel_ = 0;
    bool spent_ = false;
    double lastStep_ = 0;
    bool vertical_ = false;
    std::optional<double> lastInput_;
};

}  // namespace kelto
