#include "model/shelf/FileAction.h"

#include "core/Localization.h"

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

bool isConversion(FileAction action) {
    return action == FileAction::Jpeg || action == FileAction::Png || action == FileAction::Heic;
}

}  // namespace kelto
