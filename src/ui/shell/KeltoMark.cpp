#include "ui/shell/KeltoMark.h"

#include "ui/kit/DesktopPalette.h"

#include <QPainter>
#include <QPixmap>

namespace kelto::KeltoMark {

namespace {
constexpr qreal markSize = 18.0;
// Centred on the body's edge: half of it lies outside the body.
constexpr qreal outlineWidth = 2.0;

// An arc around `center` from `fromDegrees` to `toDegrees`, measured with y
// growing downwards and angles increasing clockwise on screen.
void arcAround(QPainterPath& path, QPointF center, qreal radius, qreal fromDegrees, qreal toDegrees) {
    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    // QPainterPath counts angles counter-clockwise in a y-down system.
    path.arcTo(box, -fromDegrees, -(toDegrees - fromDegrees));
}

QPainterPath body() {
    QPainterPath body;
    body.moveTo(2.5, 2);
    body.lineTo(15.5, 2);
    body.lineTo(15.5, 10);
    arcAround(body, {11, 10}, 4.5, 0, 90);
    body.lineTo(7, 14.5);
    arcAround(body, {7, 10}, 4.5, 90, 180);
    body.closeSubpath();
    return body;
}

QPainterPath eyes() {
    QPainterPath eyes;
    eyes.addRoundedRect(QRectF(6, 5, 2, 3.6), 1, 1);
    eyes.addRoundedRect(QRectF(10, 5, 2, 3.6), 1, 1);
    return eyes;
}

}  // namespace

QPainterPath path() {
    QPainterPath mark = body();
    mark.setFillRule(Qt::OddEvenFill);
    mark.addPath(eyes());
    return mark;
}

QIcon icon() {
    QIcon result;
    for (const int pixels : {18, 36, 54, 72}) {
        QPixmap pixmap(pixels, pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixels / markSize, pixels / markSize);
        painter.strokePath(body(), QPen(DesktopPalette::statusMarkOutline(), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(body(), DesktopPalette::statusMarkBody());
        painter.fillPath(eyes(), DesktopPalette::statusMarkOutline());
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

}  // namespace kelto::KeltoMark
