#pragma once

#include "model/harness/FrameTicks.h"

#include <QList>
#include <QString>

namespace kelto {

// The animation bench's report: how many ticks came and how many phases
// had spikes, what one pointer move costs the panel, whether the near
// zone holds the trigger zone, the card and the camera housing, then per
// phase with spikes (in the order of each one's first) its gaps in whole
// milliseconds.
struct AnimationBenchReport {
    QList<FrameTicks::Tick> ticks;
    double pointerMoveMicroseconds = 0;
    bool nearHoldsTrigger = false;
    bool nearHoldsCard = false;
    bool nearHoldsHousing = false;

    QString text() const;
};

}  // namespace kelto
