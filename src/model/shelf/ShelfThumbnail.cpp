#include "model/shelf/ShelfThumbnail.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

#ifdef KELTO_HAVE_QTPDF
#include <QPainter>
#include <QPdfDocument>
#endif

namespace kelto {

namespace {

QSize fitted(QSize size, QSize box) {
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

bool tooLarge(QSize size) {
    return qint64(size.width()) * qint64(size.height()) > ShelfThumbnail::maxPixels;
}

}  // namespace

bool ShelfThumbnail::readsPdf() {
#ifdef KELTO_HAVE_QTPDF
    return true;
#else
    return false;
#endif
}

QImage ShelfThumbnail::make(const QString& path, QSize box) {
    const QFileInfo info(path);
    if (!info.isFile() || box.isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    if (type.inherits(QStringLiteral("application/pdf")))
        return pdfPage(path, box);
    return image(path, box);
}

QImage ShelfThumbnail::image(const QString& path, QSize box) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    // The header's size, read before any pixel: refuse what would not fit.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || tooLarge(size))
        return {};
    reader.setScaledSize(fitted(size, box));
    return reader.read();
}

QImage ShelfThumbnail::pdfPage(const QString& path, QSize box) {
#ifdef KELTO_HAVE_QTPDF
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return {};
    const QSizeF page = document.pagePointSize(0);
    if (page.isEmpty())
        return {};
    const QSize size = page.toSize().expandedTo(QSize(1, 1)).scaled(box, Qt::KeepAspectRatio);
    const QImage rendered = document.render(0, size.expandedTo(QSize(1, 1)));
    document.close();
    if (rendered.isNull())
        return {};
    // The renderer leaves unpainted parts of the page transparent; most
    // documents paint no background, so the page is laid on white paper.
    QImage paper(rendered.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, rendered);
    painter.end();
    return paper;
#else
    Q_UNUSED(path)
    Q_UNUSED(box)
    return {};
#endif
}

}  // namespace kelto
