#pragma once

#include <QIcon>
#include <QPainterPath>

namespace kelto::KeltoMark {

// The program's mark in an 18 × 18 square, y down: a notch-shaped body with
// a straight top edge and rounded lower corners, with two eyes cut out
// (the path is filled with the even-odd rule).
QPainterPath path();

// The mark as the status area's icon. Status areas are light on some
// desktops and dark on others, and the program cannot tell which: a light
// body in a dark outline, with dark eyes, reads on either.
QIcon icon();

}  // namespace kelto::KeltoMark
