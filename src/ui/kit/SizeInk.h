#pragma once

#include "ui/kit/TextStyle.h"

#include <QColor>

namespace kelto {

// The type sizes and inks of the widgets drawn at one of the widget sizes
// (and of the battery and notifications widgets).
namespace SizeInk {

inline constexpr TextStyle title(13, QFont::DemiBold);
inline constexpr TextStyle detail(11, QFont::Normal);
// The charge beside a single battery gauge.
inline constexpr TextStyle figure(19, QFont::Medium);
// The value labels of a small chart's axis.
inline constexpr TextStyle axis(9, QFont::Normal);

QColor primary();
QColor secondary();
// The one colour that is not white: the warning of an exhausted allowance
// or a high load.
QColor red();

}  // namespace SizeInk
}  // namespace kelto
