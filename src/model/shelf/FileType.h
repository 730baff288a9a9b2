#pragma once

#include <QMimeType>
#include <QString>

#include <optional>

namespace kelto {

// The type of a file as the file actions see it, told from its name alone
// (a file's contents are never read for it: acceptance is asked while a drag
// is under way). Stateless, any thread.
class FileType {
public:
    enum class Kind { Image, Pdf, Other };

    // The type the file's name stands for; none when its extension names no
    // type (or it has none).
    static std::optional<QMimeType> of(const QString& path);
    // No type gives Other; PDF is tested before image.
    static Kind kindOf(const QString& path);
    static Kind kindOf(const std::optional<QMimeType>& type);
    static bool isPdf(const QMimeType& type);
    static bool isImage(const QMimeType& type);

    // The extension files of this type are written with ("jpeg", "png",
    // "heic", "pdf", "zip", …); "dat" when the type names none.
    static QString extension(const QMimeType& type);
    // The type's description for people; "Format" when it has none.
    static QString description(const QMimeType& type);
    // The type of a name given by the program ("image/png", "application/zip").
    static QMimeType named(const QString& name);
};

}  // namespace kelto
