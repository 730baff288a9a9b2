/*
 * Answers questions about an action by switching on its value: its progress line, whether it suits
 * a list of paths and whether it is a conversion. For the offer, each path becomes an optional
 * type, and counts over those types are compared with what the action needs.
 */
#include "model/shelf/FileAction.h"

#include "core/Localization.h"
#include "model/shelf/FileType.h"

namespace kelto {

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
    // Reached only by a value outside the enum, as each action returns above.
    return {};
}

namespace {

QString conversionTarget(FileAction action) {
    switch (action) {
    case FileAction::Jpeg: return QStringLiteral("image/jpeg");
    case FileAction::Png: return QStringLiteral("image/png");
    // Heic is the default, so callers must pass one of the three conversions; accepts calls this
    // only under their cases.
    default: return QStringLiteral("image/heic");
    }
}

}  // namespace

bool accepts(FileAction action, const QStringList& paths) {
    QList<std::optional<QMimeType>> types;
    // A path without a known type stays in the list as an empty optional, so the conversion test
    // below can still count it.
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
        // One image is enough; without an image it takes two files of a kind other than Other, as
        // a single one gives 1 >= 2, which is false.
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
        // At least one file must differ from the target: for Png, two PNG files give no difference
        // and false, a PNG and a JPEG give one and true.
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
