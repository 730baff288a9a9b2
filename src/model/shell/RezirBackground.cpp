/*
 * Gives each background a fixed colour as red, green and blue fractions from 0 to 1, with alpha
 * left at its opaque default.
 */
#include "model/shell/RezirBackground.h"

namespace kelto {

QColor color(RezirBackground background) {
    switch (background) {
    case RezirBackground::White: return QColor::fromRgbF(0.98f, 0.98f, 0.98f);
    case RezirBackground::Black: return QColor::fromRgbF(0.08f, 0.08f, 0.10f);
    case RezirBackground::Pink: return QColor::fromRgbF(0.96f, 0.68f, 0.78f);
    case RezirBackground::Red: return QColor::fromRgbF(0.86f, 0.20f, 0.25f);
    case RezirBackground::Blue: return QColor::fromRgbF(0.35f, 0.66f, 0.88f);
    case RezirBackground::Yellow: return QColor::fromRgbF(0.96f, 0.80f, 0.30f);
    }
    // A value outside the enum gives an invalid QColor.
    return {};
}

}  // namespace kelto
