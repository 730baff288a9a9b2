#include "ui/kit/Ink.h"

#include <algorithm>

namespace kelto::Ink {

QColor white(qreal opacity) {
    QColor color(Qt::white);
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor primary(qreal opacity) { return white(opacity); }

}  // namespace kelto::Ink
