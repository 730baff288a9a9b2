#pragma once

#include <QIcon>
#include <QPainterPath>

namespace kelto::KeltoMark {

// The program's mark in an 18 × 18 square, y down: a notch-shaped body with
// a straight top edge and rounded lower corners, with two eyes cut out
// (the path is filled with the even-odd rule).
QPainterPath path();

// The mark as a monochrome icon for the status area, in the given colour.
QIcon icon(const QColor& color);

}  // namespace kelto::KeltoMark
