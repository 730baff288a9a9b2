#pragma once

#include "model/notchview/BubbleSize.h"
#include "model/panel/NotchEdge.h"
#include "model/panel/NotchMetrics.h"

#include <QtGlobal>

namespace kelto {

// Everything the notch's geometry depends on, gathered by the root view at
// each paint. Plain values, so the same inputs always give the same layout.
struct NotchLayoutInputs {
    NotchEdge edge = NotchEdge::Top;
    NotchMetrics metrics;
    bool expanded = false;  // the card is open (NotchOpenReasons::expanded())
    bool fileDrag = false;  // files are being dragged somewhere on the desktop

    // The alert bubble beside the closed notch.
    bool alertPresent = false;      // an alert is current
    bool listOpen = false;          // the list of mirrored notifications is open
    bool listShowsAll = false;      // that list shows all its rows
    int mirroredCount = 0;          // how many notifications are mirrored
    BubbleSize bubbleSize = BubbleSize::Medium;

    // Agent providers shown; with exactly one the agents widget is shorter.
    int agentCount = 0;
    // The tab pill's width, which follows the pages and the gear setting.
    qreal pillWidth = 0;

    bool operator==(const NotchLayoutInputs&) const = default;
};

}  // namespace kelto
