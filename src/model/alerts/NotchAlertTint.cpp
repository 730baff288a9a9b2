/*
 * Gives each alert tint the two colours its tile runs between, built from channel levels of 0 to
 * 1; in each pair the top colour is the lighter one.
 */
#include "model/alerts/NotchAlertTint.h"

namespace kelto {

namespace {

QColor grey(double level) {
    return QColor::fromRgbF(float(level), float(level), float(level));
}

QColor rgb(double red, double green, double blue) {
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

}  // namespace

NotchAlertTintGradient gradient(NotchAlertTint tint) {
    switch (tint) {
    case NotchAlertTint::White:
        return {grey(0.36), grey(0.2)};
    case NotchAlertTint::Orange:
        return {rgb(1.0, 0.7, 0.28), rgb(1.0, 0.5, 0.08)};
    case NotchAlertTint::Green:
        return {rgb(0.4, 0.9, 0.52), rgb(0.14, 0.7, 0.34)};
    case NotchAlertTint::Blue:
        return {rgb(0.4, 0.68, 1.0), rgb(0.08, 0.4, 0.95)};
    case NotchAlertTint::Red:
        return {rgb(1.0, 0.45, 0.4), rgb(0.94, 0.2, 0.18)};
    }
    // Reached only by a value outside the enum, which gets the same greys as White.
    return {grey(0.36), grey(0.2)};
}

}  // namespace kelto
