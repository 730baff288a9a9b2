#pragma once

#include "ui/kit/HoverPlate.h"

namespace kelto {

// The hover plate behind a row of a full widget view: the widget ink's
// plate colour with 12-point round corners, reaching 6 points beyond the
// row on the left and right. The row widget keeps those 6 points free on
// each side (contentWithin) and draws the plate first.
class RowPlate : public HoverPlate {
    Q_OBJECT

public:
    static constexpr qreal kReach = 6;

    RowPlate(QWidget& row, Animator& animator);

    // The row's content inside the row widget's `area`.
    static QRectF contentWithin(const QRectF& area);
};

}  // namespace kelto
