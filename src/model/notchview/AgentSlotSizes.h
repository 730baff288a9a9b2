#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

namespace kelto {

// How large the agent readings beside the notch are drawn, in points, from
// where they stand (closed beside the band, open beside the card, large) and
// the band's measures: the gap kept for the camera housing (`hole`), the
// band's thickness (`height`) and the length of each of its wings (`chin`).
namespace AgentSlotSizes {

// The length of the usage bars: from the room beside the housing when open
// and large (40 to 132), 46 when open, the wing less its margins when closed
// (at least 16).
qreal barWidth(bool open, bool large, qreal hole, qreal chin);

// The side of each ring of the ring cluster: 14 when open; when closed small
// enough for the band's thickness and for two rings side by side on a wing.
qreal clusterRingSize(bool open, qreal height, qreal chin);

// The side of the primary agent's ring: 26 open and large, 16 open, and
// closed the band's thickness less its margins (at least 11).
qreal primaryRingSize(bool open, bool large, qreal height);

// Where the rings of a cluster stand, 4 points apart: up to two in one line
// (a column beside a notch on a side edge, else a row), three or four in two
// centred rows of two, in order. `frames` are in a box of `size` whose
// top-left corner is the origin.
struct RingCluster {
    QSizeF size;
    QList<QRectF> frames;
};
RingCluster ringCluster(int count, qreal side, bool verticalEdge);

}  // namespace AgentSlotSizes
}  // namespace kelto
