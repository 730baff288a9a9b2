#pragma once

#include "model/clipboard/ClipboardEntry.h"

#include <QColor>

namespace kelto {

// The colour a colour code names, opaque in sRGB: what its card is filled
// with.
inline QColor swatchColor(const ClipboardEntry::Rgb& rgb) {
    return QColor::fromRgbF(float(rgb.red), float(rgb.green), float(rgb.blue));
}

}  // namespace kelto
