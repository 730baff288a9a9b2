#pragma once

#include <QColor>

namespace kelto::SlotTints {

// The warning and "on" colours of the side places' readings, as the
// desktop's dark appearance draws orange and green.
inline QColor orange() { return QColor(255, 159, 10); }
inline QColor green() { return QColor(48, 209, 88); }
// The warm colour a sunrise or sunset symbol is drawn in.
inline QColor sun() { return QColor(255, 204, 0); }

}  // namespace kelto::SlotTints
