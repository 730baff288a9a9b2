#include "ui/kit/Ink.h"

#include <algorithm>

namespace kelto::Ink {

QColor white(qreal opacity) {
    QColor color(Qt::white);
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor primary(qreal opacity) { return white(opacity); }

QColor orange() { return {255, 159, 10}; }
QColor green() { return {48, 209, 88}; }
QColor blue(qreal opacity) { return QColor::fromRgbF(0.04f, 0.52f, 1.0f, float(opacity)); }
QColor red() { return {255, 69, 58}; }
QColor arrangeRed(qreal opacity) {
    return QColor::fromRgbF(0.78f, 0.16f, 0.16f, float(std::clamp(opacity, 0.0, 1.0)));
}
QColor yellow() { return {255, 204, 0}; }

}  // namespace kelto::Ink
