#pragma once

#include <QColor>

namespace kelto {

// The frosted materials glass is made of where the desktop has no glass of
// its own: a translucent wash that the compositor blends over what lies
// behind the panel (and blurs, where it blurs behind windows). The panel
// draws in the dark appearance with white text, so the wash is a dark grey
// that keeps that text readable over a light desktop. The thinner the
// material, the more of the backdrop shows.
enum class GlassMaterial { Regular, Thin, UltraThin };

QColor materialWash(GlassMaterial material);

}  // namespace kelto
