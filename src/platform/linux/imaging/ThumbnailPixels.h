#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kelto {

// A thumbnail's pixels on the pipe from the thumbnailer: a small header (mark, size, pixel format) and the rows,
// four bytes a pixel. What arrives is checked whole before it becomes a picture.
class ThumbnailPixels {
public:
    // Writes `picture` to the descriptor; false when the pipe took it only in part.
    static bool send(const QImage& picture, int fd);
    // The picture the bytes hold; a null image unless they are exactly one picture that fits `box`.
    static QImage received(const QByteArray& bytes, QSize box);
};

}  // namespace kelto
