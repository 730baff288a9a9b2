#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace kelto::test {

// `widget` drawn over black, the notch's ground (without the window
// background a top-level widget would get).
inline QImage renderedOnBlack(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// What `paint` draws on a black image of `size`.
inline QImage paintedOnBlack(QSize size, const std::function<void(QPainter&)>& paint) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// The grey level (0 to 255) at a point of a white-on-black drawing.
inline int greyAt(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

// The bounding box of pixels at least `threshold` bright.
inline QRect brightArea(const QImage& image, int threshold) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) >= threshold)
                area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace kelto::test
