/*
 * Looks up a path's MIME type by its suffix and sorts it into image, PDF or other. Both kindOf()
 * forms rest on what of() finds, while extension() and description() turn a type back into text.
 */
#include "model/shelf/FileType.h"

#include "core/Localization.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

namespace kelto {

namespace {

// Where the type registry's first suffix differs from the names the actions
// write ("jpg", "tif").
const QHash<QString, QString>& writtenExtensions() {
    // Built once, at the first call; extension() relies on getting the same table each time when
    // it compares iterators.
    static const QHash<QString, QString> extensions{
        {QStringLiteral("image/jpeg"), QStringLiteral("jpeg")},
        {QStringLiteral("image/tiff"), QStringLiteral("tiff")},
        {QStringLiteral("image/heif"), QStringLiteral("heic")},
    };
    return extensions;
}

}  // namespace

std::optional<QMimeType> FileType::of(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    // A whole name can match as well, so "Makefile" would get a type without this test.
    if (suffix.isEmpty())
        return std::nullopt;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // An unknown suffix gives the valid default type application/octet-stream, so isValid() alone
    // would let it through.
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    return type;
}

FileType::Kind FileType::kindOf(const QString& path) {
    return kindOf(of(path));
}

FileType::Kind FileType::kindOf(const std::optional<QMimeType>& type) {
    if (!type)
        return Kind::Other;
    if (isPdf(*type))
        return Kind::Pdf;
    if (isImage(*type))
        return Kind::Image;
    return Kind::Other;
}

bool FileType::isPdf(const QMimeType& type) {
    // Also true for types derived from PDF.
    return type.inherits(QStringLiteral("application/pdf"));
}

bool FileType::isImage(const QMimeType& type) {
    if (type.name().startsWith(QLatin1String("image/")))
        return true;
    // Catches types named outside "image/" that descend from an image type at any depth.
    const QStringList parents = type.allAncestors();
    return std::any_of(parents.cbegin(), parents.cend(),
                       [](const QString& parent) { return parent.startsWith(QLatin1String("image/")); });
}

QString FileType::extension(const QMimeType& type) {
    // The table goes first: image/jpeg gives "jpeg", while image/png falls through to its
    // preferred suffix.
    const auto written = writtenExtensions().constFind(type.name());
    if (written != writtenExtensions().cend())
        return *written;
    const QString suffix = type.preferredSuffix();
    return suffix.isEmpty() ? QStringLiteral("dat") : suffix;
}

QString FileType::description(const QMimeType& type) {
    const QString comment = type.comment();
    return comment.isEmpty() || comment == type.name() ? L("Format") : comment;
}

QMimeType FileType::named(const QString& name) {
    // An unknown name gives an invalid type.
    return QMimeDatabase().mimeTypeForName(name);
}

}  // namespace kelto
