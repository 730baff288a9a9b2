/*
 * Computes the sizes of the agent readings and the places of the rings in a cluster. The open
 * sizes are mostly fixed, while the closed ones follow from the band's thickness and wing length,
 * with lower bounds for small bands. ringCluster() takes the ring side as an argument, so a caller
 * settles the side first and then lays out the frames.
 */
#include "model/notchview/AgentSlotSizes.h"

#include <algorithm>

namespace kelto::AgentSlotSizes {

namespace {

// A closed wing keeps 8 points clear at each end.
qreal closedWingRoom(qreal chin) {
    return std::max<qreal>(12, chin - 16);
}

}  // namespace

qreal barWidth(bool open, bool large, qreal hole, qreal chin) {
    if (open && large) {
        // Half the card's top beside the housing, less the card's and the
        // place's margins.
        const qreal side = (520 - hole) * 0.5 + (hole > 0 ? 2 : 0) - 24 - 12;
        // A hole of 200 leaves 160 + 2 - 36 = 126 points. Without a hole the result is 224, which
        // is cut to 132.
        return std::clamp<qreal>(side, 40, 132);
    }
    if (open)
        return 46;
    return std::max<qreal>(16, closedWingRoom(chin));
}

qreal clusterRingSize(bool open, qreal height, qreal chin) {
    if (open)
        return 14;
    // The floor of 9 holds for the thickness only; a short wing can press the ring below it. A
    // height of 32 and a chin of 40 give min(9.6, 9) = 9, the 6 being taken off before the wing's
    // room is halved.
    return std::min(std::max<qreal>(9, height * 0.3), (closedWingRoom(chin) - 6) * 0.5);
}

qreal primaryRingSize(bool open, bool large, qreal height) {
    if (open)
        return large ? 26 : 16;
    return std::max<qreal>(11, height - 19);
}

RingCluster ringCluster(int count, qreal side, bool verticalEdge) {
    constexpr qreal spacing = 4;
    RingCluster cluster;
    if (count <= 0)
        return cluster;
    if (count < 3) {
        const qreal length = count * side + (count - 1) * spacing;
        cluster.size = verticalEdge ? QSizeF(side, length) : QSizeF(length, side);
        for (int i = 0; i < count; ++i) {
            const qreal along = i * (side + spacing);
            cluster.frames << (verticalEdge ? QRectF(0, along, side, side) : QRectF(along, 0, side, side));
        }
        return cluster;
    }
    // More than four rings are cut to the first four, and the box is two rings wide and high even
    // for three. The edge no longer matters from here on.
    const int shown = std::min(count, 4);
    cluster.size = QSizeF(2 * side + spacing, 2 * side + spacing);
    for (int i = 0; i < shown; ++i) {
        const int row = i / 2;
        // For three rings of side 10 the box is 24 wide; the second row holds one ring, so it
        // starts at (24 - 10) / 2 = 7 and the ring stands at (7, 14).
        const int inRow = std::min(2, shown - row * 2);
        // A row of one ring stands in the middle.
        const qreal rowStart = (cluster.size.width() - (inRow * side + (inRow - 1) * spacing)) / 2;
        cluster.frames << QRectF(rowStart + (i % 2) * (side + spacing), row * (side + spacing), side, side);
    }
    return cluster;
}

}  // namespace kelto::AgentSlotSizes
