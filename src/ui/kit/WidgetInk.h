#pragma once

#include "ui/kit/TextStyle.h"

#include <QColor>

namespace kelto {

// The type sizes and inks of the full widget views (the titled lists that
// fill a large tile).
namespace WidgetInk {

inline constexpr TextStyle title(14, QFont::DemiBold);
inline constexpr TextStyle detail(11.5, QFont::Normal);

QColor primary();
QColor secondary();
// The hover plate behind a row.
QColor plate();

}  // namespace WidgetInk
}  // namespace kelto
