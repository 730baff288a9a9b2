/*
 * Gives each material its wash; the thinner the material, the smaller the value handed to
 * Ink::glass.
 */
#include "ui/surfaces/GlassMaterial.h"
#include "ui/kit/Ink.h"

namespace kelto {

QColor materialWash(GlassMaterial material) {
    switch (material) {
    case GlassMaterial::Regular: return Ink::glass(158 / 255.0);
    case GlassMaterial::Thin: return Ink::glass(122 / 255.0);
    case GlassMaterial::UltraThin: return Ink::glass(87 / 255.0);
    }
    // Reached only by a value outside the enum.
    return Qt::transparent;
}

}  // namespace kelto
