#pragma once

#include <QtGlobal>

namespace kelto {

// The hover trigger zone as fractions of the closed band: `span` along the
// edge, `depth` across it.
struct NotchTrigger {
    qreal span = 1.0;
    qreal depth = 1.0;

    // Both fractions kept within 0.3 … 1.0, so the zone never vanishes nor
    // grows past the band; a value that is not a number counts as 1.0.
    static NotchTrigger clamped(qreal span, qreal depth);

    bool operator==(const NotchTrigger&) const = default;
};

}  // namespace kelto
