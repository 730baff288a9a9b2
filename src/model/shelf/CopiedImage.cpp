#include "model/shelf/CopiedImage.h"

#include "core/Localization.h"
#include "platform/DragPasteboard.h"
#include "platform/Pasteboard.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

namespace kelto {

namespace {

// An encoded image format taken as it is: its type on the clipboard, the
// extension of its files, and the name Qt's image readers know it by.
struct PreferredFormat {
    QString mimeType;
    QString extension;
    QByteArray readerFormat;
};

// Best first, whatever their order on the clipboard.
const std::array<PreferredFormat, 4> preferredFormats = {{
    {QStringLiteral("image/png"), QStringLiteral("png"), "png"},
    {QStringLiteral("image/jpeg"), QStringLiteral("jpg"), "jpeg"},
    {QStringLiteral("image/heic"), QStringLiteral("heic"), "heic"},
    {QStringLiteral("image/gif"), QStringLiteral("gif"), "gif"},
}};

// HEIF files are ISO media files whose "ftyp" box names one of these brands.
const std::array<QByteArrayView, 10> heifBrands = {"heic", "heix", "hevc", "hevx", "heim",
                                                   "heis", "hevm", "hevs", "mif1", "msf1"};

// Plain bitmap formats, stored as PNG when no preferred format is offered.
const std::array<QString, 2> convertedFormats = {
    QStringLiteral("image/tiff"),
    QStringLiteral("image/bmp"),
};

const QStringList imageExtensions = {
    QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
    QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("tif"), QStringLiteral("tiff"),
    QStringLiteral("avif"), QStringLiteral("bmp"),
};

bool isImageFormat(const QString& format) {
    return format.startsWith(QLatin1String("image/"));
}

// Text, rich text, documents and files: a copy that offers one of them
// before any image is that thing, merely illustrated.
bool isTextLike(const QString& format, const QMimeData& mime) {
    if (format == QLatin1String("text/plain") || format.startsWith(QLatin1String("text/plain;")))
        return true;
    if (format == QLatin1String("text/rtf") || format == QLatin1String("application/rtf") ||
        format == QLatin1String("text/richtext") || format == QLatin1String("application/pdf") ||
        format == QLatin1String("x-special/gnome-copied-files"))
        return true;
    if (format == QLatin1String("text/uri-list"))
        return !DragPasteboard::localFilesFromUriList(mime.data(format)).isEmpty();
    return false;
}

bool isHeifHeader(const QByteArray& data) {
    if (data.size() < 12 || data.mid(4, 4) != "ftyp")
        return false;
    const QByteArray brand = data.mid(8, 4);
    return std::find(heifBrands.begin(), heifBrands.end(), brand) != heifBrands.end();
}

// Whether the header of `data` reads as a picture of `format`, with a size;
// nothing beyond the header is decoded. Another program may put anything
// under an image type, and the clipboard's owner may change between the
// offer and the read.
bool hasHeaderOf(const QByteArray& data, const QByteArray& format) {
    // Qt reads no HEIF here: its header is checked by hand.
    if (format == "heic" && !QImageReader::supportedImageFormats().contains(format))
        return isHeifHeader(data);
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    return size.isValid() && !size.isEmpty();
}

qsizetype firstIndex(const QStringList& formats, const auto& matches) {
    const auto found = std::find_if(formats.begin(), formats.end(), matches);
    return found == formats.end() ? -1 : qsizetype(found - formats.begin());
}

}  // namespace

std::optional<CopiedImage> CopiedImage::fromMimeData(const QMimeData* mime) {
    if (!mime)
        return std::nullopt;
    // Password managers mark their copies the same way for both keepers.
    if (Pasteboard::carriesPrivacyMarker(*mime))
        return std::nullopt;
    const QStringList formats = mime->formats();
    const qsizetype image = firstIndex(formats, isImageFormat);
    if (image < 0)
        return std::nullopt;
    const qsizetype text = firstIndex(formats, [&](const QString& format) { return isTextLike(format, *mime); });
    if (text >= 0 && text < image)
        return std::nullopt;
    std::optional<CopiedImage> found = preferredImage(*mime);
    if (!found)
        found = convertedImage(*mime);
    if (!found || found->data.isEmpty())
        return std::nullopt;
    found->sourceName = sourceNameOf(*mime);
    return found;
}

std::optional<CopiedImage> CopiedImage::preferredImage(const QMimeData& mime) {
    for (const PreferredFormat& format : preferredFormats) {
        if (!mime.hasFormat(format.mimeType))
            continue;
        const QByteArray data = mime.data(format.mimeType);
        if (hasHeaderOf(data, format.readerFormat))
            return CopiedImage{data, format.extension, std::nullopt};
    }
    return std::nullopt;
}

std::optional<CopiedImage> CopiedImage::convertedImage(const QMimeData& mime) {
    for (const QString& format : convertedFormats) {
        if (!mime.hasFormat(format))
            continue;
        // A format this build cannot decode leaves the next one to try.
        const QImage image = QImage::fromData(mime.data(format));
        if (image.isNull())
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return std::nullopt;
        return CopiedImage{png, QStringLiteral("png"), std::nullopt};
    }
    return std::nullopt;
}

// The base name of the first address on the clipboard when it names an image
// file. The name becomes a file name on the shelf, so a name that decodes to
// a path separator or NUL gives none.
std::optional<QString> CopiedImage::sourceNameOf(const QMimeData& mime) {
    if (!mime.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = mime.urls();
    if (urls.isEmpty() || !urls.first().isValid())
        return std::nullopt;
    const QString component = urls.first().path(QUrl::FullyEncoded).section(u'/', -1);
    const QString name = QUrl::fromPercentEncoding(component.toUtf8());
    if (name.contains(u'/') || name.contains(QChar(0)))
        return std::nullopt;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || !imageExtensions.contains(name.mid(dot + 1).toLower()))
        return std::nullopt;
    return name.left(dot);
}

QString CopiedImage::untitledName(const QDateTime& at) {
    const QDateTime local = at.toLocalTime();
    const QLocale c = QLocale::c();
    return L("Bild %@ um %@", c.toString(local, QStringLiteral("yyyy-MM-dd")),
             c.toString(local, QStringLiteral("HH.mm.ss")));
}

QString CopiedImage::fileName(const QDateTime& at) const {
    return QString(sourceName.value_or(untitledName(at)) % u'.' % fileExtension);
}

}  // namespace kelto
