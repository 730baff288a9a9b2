/*
 * Builds the palette as plain functions that return a fresh QColor at each call, so no state is
 * shared and a caller may change its copy. Colours are given either as integers from 0 to 255 or
 * as fractions from 0 to 1. Some are defined through others, so a change to white or green also
 * reaches the colours built on them.
 */
#include "ui/kit/Ink.h"

#include <algorithm>

namespace kelto::Ink {

QColor white(qreal opacity) {
    QColor color(Qt::white);
    // Clamped, so an opacity that overshoots to 1.2 draws at 1, and one of -0.1 at 0.
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor black(qreal opacity) {
    QColor color(Qt::black);
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

// Goes through white, so it has the same clamping.
QColor primary(qreal opacity) { return white(opacity); }

QColor orange() { return {255, 159, 10}; }
QColor green() { return {48, 209, 88}; }
QColor blue(qreal opacity) { return QColor::fromRgbF(0.04f, 0.52f, 1.0f, float(opacity)); }
QColor focusIndigo() { return QColor::fromRgbF(0.36f, 0.3f, 0.86f, 1.0f); }
QColor red() { return {255, 69, 58}; }
QColor purple() { return {191, 90, 242}; }
QColor arrangeRed(qreal opacity) {
    return QColor::fromRgbF(0.78f, 0.16f, 0.16f, float(std::clamp(opacity, 0.0, 1.0)));
}
QColor yellow() { return {255, 204, 0}; }
QColor today() { return QColor::fromRgbF(0.55f, 0.68f, 1.0f); }
QColor join() { return QColor::fromRgbF(0.19f, 0.72f, 0.36f); }

QColor warning() { return QColor::fromRgbF(0.98f, 0.71f, 0.24f); }
QColor negative() { return QColor::fromRgbF(0.94f, 0.35f, 0.31f); }
// Shares the signal green, so the two stay equal.
QColor positive() { return green(); }
QColor problem() { return QColor::fromRgbF(0.94f, 0.45f, 0.40f); }
QColor failed() { return QColor::fromRgbF(0.95f, 0.42f, 0.38f); }
QColor tool() { return QColor::fromRgbF(0.40f, 0.75f, 0.45f); }
QColor claude() { return QColor::fromRgbF(0.85f, 0.47f, 0.34f); }
QColor player() { return QColor::fromRgbF(0.12f, 0.84f, 0.38f); }
QColor control() { return QColor::fromRgbF(0.4f, 0.4f, 0.4f); }
QColor unchosen() { return QColor::fromRgbF(0.24f, 0.24f, 0.24f); }
QColor glass(qreal opacity) {
    QColor color(30, 30, 32);
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QList<QColor> designBackdrop() {
    return {QColor::fromRgbF(0.98f, 0.62f, 0.35f), QColor::fromRgbF(0.55f, 0.36f, 0.95f),
            QColor::fromRgbF(0.18f, 0.62f, 0.95f)};
}

}  // namespace kelto::Ink
