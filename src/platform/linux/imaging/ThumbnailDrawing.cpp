#include "platform/linux/imaging/ThumbnailDrawing.h"

#include "platform/FileOperations.h"
#include "platform/linux/imaging/ImageInput.h"
#include "platform/linux/imaging/PdfPageDrawing.h"

#include <algorithm>

namespace kelto {

QImage ThumbnailDrawing::draw(Kind kind, const QString& path, QSize box) {
    if (!FileOperations::isDrawableBox(box))
        return {};
    switch (kind) {
    case Kind::PdfPage: return PdfPageDrawing::firstPage(path, box);
    case Kind::HeifPicture: return heifPicture(path, box);
    }
    return {};
}

QImage ThumbnailDrawing::heifPicture(const QString& path, QSize box) {
    ImageInput input;
    if (!ImageInput::open(path, input).ok() || !input.isHeif())
        return {};
    const QSize stored = input.storedSize();
    if (qint64(stored.width()) * stored.height() > FileOperations::maxPagePixels)
        return {};
    QImage picture;
    if (!input.decode(picture, std::max(box.width(), box.height())).ok())
        return {};
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace kelto
