#include "ui/shell/KeltoMark.h"

#include <QPainter>
#include <QPixmap>

namespace kelto::KeltoMark {

namespace {
constexpr qreal markSize = 18.0;

// An arc around `center` from `fromDegrees` to `toDegrees`, measured with y
// growing downwards and angles increasing clockwise on screen.
void arcAround(QPainterPath& path, QPointF center, qreal radius, qreal fromDegrees, qreal toDegrees) {
    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    // QPainterPath counts angles counter-clockwise in a y-down system.
    path.arcTo(box, -fromDegrees, -(toDegrees - fromDegrees));
}
}  // namespace

QPainterPath path() {
    QPainterPath mark;
    mark.setFillRule(Qt::OddEvenFill);
    mark.moveTo(2.5, 2);
    mark.lineTo(15.5, 2);
    mark.lineTo(15.5, 10);
    arcAround(mark, {11, 10}, 4.5, 0, 90);
    mark.lineTo(7, 14.5);
    arcAround(mark, {7, 10}, 4.5, 90, 180);
    mark.closeSubpath();
    mark.addRoundedRect(QRectF(6, 5, 2, 3.6), 1, 1);
    mark.addRoundedRect(QRectF(10, 5, 2, 3.6), 1, 1);
    return mark;
}

QIcon icon(const QColor& color) {
    QIcon result;
    for (const int pixels : {18, 36, 54, 72}) {
        QPixmap pixmap(pixels, pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixels / markSize, pixels / markSize);
        painter.fillPath(path(), color);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

}  // namespace kelto::KeltoMark
