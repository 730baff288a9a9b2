#pragma once

#include "model/notchview/DesignValues.h"

#include <QRectF>

#include <functional>

class QPainter;

namespace kelto {

// Pill text over light live glass is drawn inverted, white becoming dark,
// so that it stays readable.
class PillInkFlip {
public:
    using Content = std::function<void(QPainter& painter)>;

    // Only the liquid designs invert, and only while the ink says the glass
    // under the pills renders light.
    static bool inverts(bool inkLight, const DesignValues& look);
    // `content` as drawn, or colour-inverted within `frame` when it inverts.
    static void paint(QPainter& painter, const QRectF& frame, bool inkLight, const DesignValues& look,
                      const Content& content);
};

}  // namespace kelto
