#pragma once

#include <QColor>

namespace kelto {

// The chat controls draw everything in one colour, the card's ink, toned
// down by an opacity.
namespace ChatControlInk {

inline QColor at(const QColor& ink, qreal opacity) {
    QColor toned = ink;
    toned.setAlphaF(ink.alphaF() * opacity);
    return toned;
}

}  // namespace ChatControlInk
}  // namespace kelto
