#include "ui/surfaces/GlassMaterial.h"

namespace kelto {

QColor materialWash(GlassMaterial material) {
    switch (material) {
    case GlassMaterial::Regular: return QColor(30, 30, 32, 158);
    case GlassMaterial::Thin: return QColor(30, 30, 32, 122);
    case GlassMaterial::UltraThin: return QColor(30, 30, 32, 87);
    }
    return Qt::transparent;
}

}  // namespace kelto
