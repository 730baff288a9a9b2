#pragma once

#include <QColor>
#include <QString>

namespace kelto {

// The one colour of each provider, used by every agent reading: Claude's
// red, Codex's blue, Grok in white, a user-defined provider in the "#RRGGBB"
// colour of its definition, and anything else (an unknown provider, or a
// definition without a readable colour) in a toned-down white.
QColor providerColor(const QString& id);

}  // namespace kelto
