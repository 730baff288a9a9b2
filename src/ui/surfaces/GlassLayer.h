#pragma once

#include "model/notchview/GlassTint.h"

#include <QColor>
#include <QList>
#include <QRectF>

class QPainter;

namespace kelto {

// The piece of glass behind a notch surface. The desktop offers no glass
// view to tint or to give a glass variant, so glass is a stack of flat
// fills: a material wash, a black darkening and the tint. The layer fills
// the rectangle it is given; its owner clips it to its shape.
class GlassLayer {
public:
    struct Kind {
        // The clear kind of glass rather than the regular one.
        bool clear = false;
        GlassTint tint = GlassTint::None;
        // Backs a small pill rather than the card: pills are darker and
        // more strongly tinted.
        bool pill = false;
        // The live glass of the liquid designs rather than smoked glass.
        bool native = false;

        bool operator==(const Kind&) const = default;
    };

    // The fills, back to front. Native glass: the regular material and the
    // tint. Smoked glass: the thin material (ultra-thin when clear), black
    // by pill and clearness, then the tint.
    static QList<QColor> fills(const Kind& kind);
    static void paint(QPainter& painter, const QRectF& rect, const Kind& kind);
};

}  // namespace kelto
