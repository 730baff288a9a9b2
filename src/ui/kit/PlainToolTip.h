#pragma once

#include <QString>

namespace kelto {

// `text` as a tooltip that shows exactly as written. Qt shows a tooltip that
// looks like markup as rich text, so outside text (titles, names, addresses)
// is escaped first.
QString plainToolTip(const QString& text);

}  // namespace kelto
