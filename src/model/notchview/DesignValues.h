#pragma once

#include "model/notchview/GlassTint.h"
#include "model/notchview/NotchDesign.h"

namespace kelto {

// What every notch surface decides its look from: the chosen design and
// tint, and the settings that turn every design back into plain black.
struct DesignValues {
    NotchDesign design = NotchDesign::Black;
    GlassTint tint = GlassTint::None;
    bool reduceTransparency = false;
    bool increasedContrast = false;
    // Translucent drawing shows only under a compositing manager; without
    // one glass would be painted over black garbage, so it is black too.
    bool compositing = true;

    // Whether glass may show at all.
    bool glassAllowed() const { return !reduceTransparency && !increasedContrast && compositing; }
    bool liquidAllowed() const { return glassAllowed() && isLiquid(design); }
    bool smokeAllowed() const { return glassAllowed() && isSmoke(design); }
    // The design as drawn: black whenever glass may not show.
    NotchDesign drawn() const { return glassAllowed() ? design : NotchDesign::Black; }

    bool operator==(const DesignValues&) const = default;
};

}  // namespace kelto
