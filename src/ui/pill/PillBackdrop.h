#pragma once

#include <QRectF>

#include <functional>

class QPainter;

namespace kelto {

// How the backgrounds of the tab pill and of its bubble are drawn, so the
// notch's design can choose them. A pill is drawn in two layers: the still
// one keeps its opacity while the pill's content comes and goes, the fading
// one comes and goes with the content. Each painter fills the capsule
// `frame`; an empty painter draws nothing.
struct PillBackdrop {
    using Painter = std::function<void(QPainter& painter, const QRectF& frame)>;

    Painter still;
    Painter fading;
    // Behind the bubble's symbols.
    Painter blob;

    // The black design: nothing still; a black capsule with a faint white
    // hairline inside its edge that fades with the pill; the bubble the
    // same capsule.
    static PillBackdrop black();
};

}  // namespace kelto
