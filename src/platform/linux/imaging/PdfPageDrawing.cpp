#include "platform/linux/imaging/PdfPageDrawing.h"

#include "platform/FileOperations.h"
#include "platform/linux/imaging/ImageEncoder.h"

#include <algorithm>
#include <cmath>

#ifdef KELTO_HAVE_QTPDF
#include <QPdfDocument>
#endif

namespace kelto {

namespace {

bool usable(QSizeF page) {
    return std::isfinite(page.width()) && std::isfinite(page.height()) && page.width() > 0 && page.height() > 0 &&
           page.width() * page.height() <= double(FileOperations::maxPagePixels);
}

}  // namespace

bool PdfPageDrawing::available() {
#ifdef KELTO_HAVE_QTPDF
    return true;
#else
    return false;
#endif
}

// Worked out in floating point: a page's size is whatever the file states,
// and rounding it to whole points first could overflow or reach zero.
QSize PdfPageDrawing::fitted(QSizeF page, QSize box) {
    if (!usable(page) || !FileOperations::isDrawableBox(box))
        return {};
    const double scale = std::min(box.width() / page.width(), box.height() / page.height());
    const auto side = [scale](double points, int limit) {
        return int(std::lround(std::clamp(points * scale, 1.0, double(limit))));
    };
    return {side(page.width(), box.width()), side(page.height(), box.height())};
}

QImage PdfPageDrawing::firstPage(const QString& path, QSize box) {
#ifdef KELTO_HAVE_QTPDF
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return {};
    const QSize size = fitted(document.pagePointSize(0), box);
    if (size.isEmpty())
        return {};
    // The renderer leaves unpainted parts of the page transparent; most
    // documents paint no background, so the page is laid on white paper.
    return ImageEncoder::onWhite(document.render(0, size));
#else
    Q_UNUSED(path)
    Q_UNUSED(box)
    return {};
#endif
}

}  // namespace kelto
