#pragma once

#include <QSizeF>

namespace kelto {

// The measured notch of one display at one placement, in points.
struct NotchMetrics {
    qreal hole = 0;      // camera housing width plus 4; 0 when no housing is used
    qreal height = 0;    // thickness of the closed band, across the edge
    qreal chin = 0;      // length of each wing of the closed band beside the hole
    QSizeF notch{0, 0};  // the camera housing's size; zero when none is used
    bool floating = false;  // drawn as an island away from the edge

    bool operator==(const NotchMetrics&) const = default;
};

}  // namespace kelto
