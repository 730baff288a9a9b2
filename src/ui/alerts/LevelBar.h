#pragma once

#include <QRectF>

class QPainter;

namespace kelto {

// The bar of a volume or brightness alert: a faint capsule track and a
// bright fill from its leading end. Any level above zero shows at least a
// circle of the bar's height; a level outside 0 … 1, or none at all (NaN),
// is drawn as the nearest end.
struct LevelBar {
    // The fill's width on a track `trackWidth` wide and `height` high.
    static qreal fillWidth(double level, qreal trackWidth, qreal height);
    static void paint(QPainter& painter, const QRectF& track, double level);
    // 0 … 1, NaN as 0.
    static double clamped(double level);
    // The level as a whole percent, halves away from zero.
    static int percent(double level);
};

}  // namespace kelto
