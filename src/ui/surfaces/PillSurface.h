#pragma once

#include "model/notchview/DesignValues.h"

#include <QRectF>

class QPainter;

namespace kelto {

// The background of a pill beside the notch. A pill is drawn in two layers
// by its owner: the still layer keeps its opacity, the fading layer fades
// with the pill's content. Live glass stays still while the content fades
// over it; black and smoked pills fade with their content.
class PillSurface {
public:
    enum class Part { All, Fading, Still };

    static void paint(QPainter& painter, const QRectF& frame, Part part, const DesignValues& look);
    // The black that darkens a smoked pill over its glass: only clear smoke
    // is darkened, less when tinted.
    static qreal smokeCover(const DesignValues& look);

private:
    static void paintGlass(QPainter& painter, const QRectF& frame, const DesignValues& look, bool native);
    static void paintBorder(QPainter& painter, const QRectF& frame, qreal whiteOpacity);
};

}  // namespace kelto
