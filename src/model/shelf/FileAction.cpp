#include "model/shelf/FileAction.h"

#include "core/Localization.h"
#include "model/shelf/FileType.h"

namespace kelto {

const QList<FileAction>& allFileActions() {
    static const QList<FileAction> actions{FileAction::Jpeg,          FileAction::Png,    FileAction::Heic,
                                           FileAction::Shrink,        FileAction::StripLocation,
                                           FileAction::Cutout,        FileAction::RecognizeText,
                                           FileAction::Pdf,           FileAction::Zip};
    return actions;
}

QString toRaw(FileAction action) {
    switch (action) {
    case FileAction::Jpeg: return QStringLiteral("jpeg");
    case FileAction::Png: return QStringLiteral("png");
    case FileAction::Heic: return QStringLiteral("heic");
    case FileAction::Shrink: return QStringLiteral("shrink");
    case FileAction::StripLocation: return QStringLiteral("stripLocation");
    case FileAction::Cutout: return QStringLiteral("cutout");
    case FileAction::RecognizeText: return QStringLiteral("recognizeText");
    case FileAction::Pdf: return QStringLiteral("pdf");
    case FileAction::Zip: return QStringLiteral("zip");
    }
    return {};
}

std::optional<FileAction> fileActionFromRaw(QStringView raw) {
    for (const FileAction action : allFileActions())
        if (toRaw(action) == raw)
            return action;
    return std::nullopt;
}

QString title(FileAction action) {
    switch (action) {
    case FileAction::Jpeg: return L("Als JPEG");
    case FileAction::Png: return L("Als PNG");
    case FileAction::Heic: return L("Als HEIC");
    case FileAction::Shrink: return L("Verkleinern");
    case FileAction::StripLocation: return L("Ort entfernen");
    case FileAction::Cutout: return L("Hintergrund entfernen");
    case FileAction::RecognizeText: return L("Text erkennen");
    case FileAction::Pdf: return L("Zu einem PDF");
    case FileAction::Zip: return L("Komprimieren");
    }
    return {};
}

QString symbolName(FileAction action) {
    switch (action) {
    case FileAction::Shrink: return QStringLiteral("arrow.down.right.and.arrow.up.left");
    case FileAction::StripLocation: return QStringLiteral("location.slash");
    case FileAction::Cutout: return QStringLiteral("person.crop.rectangle");
    case FileAction::RecognizeText: return QStringLiteral("text.viewfinder");
    case FileAction::Pdf: return QStringLiteral("doc.richtext");
    case FileAction::Zip: return QStringLiteral("archivebox");
    case FileAction::Jpeg:
    case FileAction::Png:
    case FileAction::Heic: return QStringLiteral("photo");
    }
    return {};
}

QString working(FileAction action) {
    switch (action) {
    case FileAction::Jpeg:
    case FileAction::Png:
    case FileAction::Heic: return L("Wandle um …");
    case FileAction::Shrink: return L("Verkleinere …");
    case FileAction::StripLocation: return L("Entferne Ort …");
    case FileAction::Cutout: return L("Stelle frei …");
    case FileAction::RecognizeText: return L("Lese Text …");
    case FileAction::Pdf: return L("Erstelle PDF …");
    case FileAction::Zip: return L("Komprimiere …");
    }
    return {};
}

namespace {

QString conversionTarget(FileAction action) {
    switch (action) {
    case FileAction::Jpeg: return QStringLiteral("image/jpeg");
    case FileAction::Png: return QStringLiteral("image/png");
    default: return QStringLiteral("image/heic");
    }
}

}  // namespace

bool accepts(FileAction action, const QStringList& paths) {
    QList<std::optional<QMimeType>> types;
    for (const QString& path : paths)
        types << FileType::of(path);
    const auto count = [&types](auto test) { return std::count_if(types.cbegin(), types.cend(), test); };
    const auto isImage = [](const std::optional<QMimeType>& type) {
        return FileType::kindOf(type) == FileType::Kind::Image;
    };
    const qsizetype images = count(isImage);
    switch (action) {
    case FileAction::Zip: return !paths.isEmpty();
    case FileAction::Pdf:
        return count([](const std::optional<QMimeType>& type) {
                   return FileType::kindOf(type) != FileType::Kind::Other;
               }) >= 2 ||
               images >= 1;
    case FileAction::Shrink:
    case FileAction::StripLocation:
    case FileAction::Cutout:
    case FileAction::RecognizeText: return images >= 1;
    case FileAction::Jpeg:
    case FileAction::Png:
    case FileAction::Heic: {
        // The registry's own name: HEIC is an alias of HEIF there.
        const QString target = FileType::named(conversionTarget(action)).name();
        return images >= 1 && count([&target](const std::optional<QMimeType>& type) {
                                  return !type || type->name() != target;
                              }) >= 1;
    }
    }
    return false;
}

bool isConversion(FileAction action) {
    return action == FileAction::Jpeg || action == FileAction::Png || action == FileAction::Heic;
}

}  // namespace kelto
