#pragma once

#include <QColor>

namespace kelto {

// The colours the notch's views draw with. The notch is always dark, so its
// primary colour is white; views tone it down with an opacity instead of
// mixing greys.
namespace Ink {

// White at `opacity` (0 to 1).
QColor white(qreal opacity);
// The primary colour of the dark appearance at `opacity`.
QColor primary(qreal opacity);
// The desktop's signal colours of the dark appearance.
QColor orange();
QColor green();
QColor red();
// The desktop's accent blue: switches that are on, links, the buttons that
// confirm, and what waits for the user.
QColor blue(qreal opacity = 1);
// The deep red of the page editor's refusals and removals at `opacity`.
QColor arrangeRed(qreal opacity);
// The warm yellow of the sun in weather and sun-time symbols.
QColor yellow();

}  // namespace Ink
}  // namespace kelto
