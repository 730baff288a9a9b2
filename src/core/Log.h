#pragma once

#include <QLoggingCategory>

// Diagnostic messages go to categories under "app.kelto.mac", one per area,
// so `QT_LOGGING_RULES="app.kelto.mac.*=true"` shows them all.
// Define a new area's category in one .cpp file with
//   KELTO_LOG_CATEGORY(logShelf, "shelf")
// and declare it beside its users with Q_DECLARE_LOGGING_CATEGORY(logShelf).
#define KELTO_LOG_CATEGORY(name, area) Q_LOGGING_CATEGORY(name, "app.kelto.mac." area)

namespace kelto {
Q_DECLARE_LOGGING_CATEGORY(logCore)
Q_DECLARE_LOGGING_CATEGORY(logPlatform)
}  // namespace kelto
