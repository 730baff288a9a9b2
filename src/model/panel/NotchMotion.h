#pragma once

#include <QEasingCurve>

#include <optional>

namespace kelto {

class Defaults;
class DesktopMotion;

// Whether and how the notch's views animate.
namespace NotchMotion {

// A short animation for changes that follow the pointer.
struct Animation {
    int durationMs = 0;
    QEasingCurve::Type curve = QEasingCurve::Linear;

    bool operator==(const Animation&) const = default;
};

// True when "notchMotion" holds "reduced"; otherwise the desktop's own
// reduce-motion setting decides.
bool reduced(const Defaults& defaults, bool desktopReducesMotion);
// The same with the desktop's setting as it is now: asked on every use, this
// follows both the stored choice and the desktop as they change.
bool reduced(const Defaults& defaults, const DesktopMotion& desktop);

// None while the page strip is dragged or springing (a second animation
// would fight it); otherwise a 0.15 s ease-out.
std::optional<Animation> hover(bool pageStripMoving);

}  // namespace NotchMotion

}  // namespace kelto
