#pragma once

#include "model/notchview/DesignValues.h"

#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;

namespace kelto {

// A small capsule that floats in and out beside the notch: its content over
// a pill's background, growing from half its size about `anchor` (a unit
// point of the frame: (0.5, 0) is its top centre) and fading in as `shown`
// goes from 0 to 1. The owner animates `shown`.
class BlobSurface {
public:
    using Content = std::function<void(QPainter& painter, const QRectF& frame)>;

    static void paint(QPainter& painter, const QRectF& frame, QPointF anchor, qreal shown, const DesignValues& look,
                      const Content& content);
};

}  // namespace kelto
