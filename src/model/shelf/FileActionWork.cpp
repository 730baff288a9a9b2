/*
 * Runs one action over a list of paths and gathers written files, recognised text and failures in
 * a single result. Zip and Pdf hand the whole list to their own makers, while the other actions go
 * file by file through a step that picks a target name in the folder and calls the platform
 * operations. A step ends as an output path, a text or an error, and failures of the operations
 * are translated into the shelf's own errors on the way. The cancellation flag is read between
 * files and once more at the end.
 */
#include "model/shelf/FileActionWork.h"

#include "core/Localization.h"
#include "model/shelf/FileType.h"
#include "model/shelf/OutputName.h"
#include "model/shelf/PdfJoin.h"
#include "model/shelf/ZipPack.h"
#include "platform/FileOperations.h"

#include <QImageWriter>

namespace kelto {

namespace {

using Format = FileOperations::ImageFormat;
using Cause = FileActionError::Cause;

QString mimeName(Format format) {
    switch (format) {
    case Format::Jpeg: return QStringLiteral("image/jpeg");
    case Format::Png: return QStringLiteral("image/png");
    case Format::Heic: return QStringLiteral("image/heic");
    }
    return {};
}

Format formatOf(FileAction action) {
    // Whatever is neither Jpeg nor Png becomes Heic, so only conversions may be passed; performOne
    // sees to that.
    return action == FileAction::Jpeg ? Format::Jpeg : action == FileAction::Png ? Format::Png : Format::Heic;
}

// The operation's failure as the action's error. A library's own message,
// when it gave one, is the reason of an unreadable or unwritable file.
std::optional<FileActionError> errorOf(const FileOperations::Outcome& outcome, const QMimeType& written) {
    using Failure = FileOperations::Failure;
    const bool told = !outcome.detail.isEmpty();
    switch (outcome.failure) {
    case Failure::None: return std::nullopt;
    case Failure::NotAPicture: return FileActionError::of(Cause::NotAPicture);
    // The message names the same limit that shrink hands to the operation, so both must keep using
    // this constant.
    case Failure::AlreadySmall: return FileActionError::alreadySmall(FileActionWork::shrinkLimit);
    case Failure::NoSubject: return FileActionError::of(Cause::NoSubject);
    case Failure::NoText: return FileActionError::of(Cause::NoText);
    case Failure::CannotWrite:
        return told ? FileActionError::library(outcome.detail)
                    : FileActionError::cannotWrite(FileType::description(written));
    // TooLarge has no cause of its own: without a library message the file is reported as
    // unreadable.
    case Failure::Unreadable:
    case Failure::TooLarge:
        return told ? FileActionError::library(outcome.detail) : FileActionError::of(Cause::Unreadable);
    case Failure::DiskFull: return FileActionError::of(Cause::DiskFull);
    }
    return FileActionError::of(Cause::Unreadable);
}

// The type a shrunk image is written as: its own where it can be written,
// else JPEG.
QMimeType shrunkType(const std::optional<QMimeType>& own, const FileOperations& operations) {
    if (own) {
        // For these three formats the platform operations decide, not Qt's list of writers: a HEIC
        // image that cannot be written as HEIC becomes a JPEG at once. Names are compared as the
        // registry gives them, so that an alias still matches.
        for (const Format format : {Format::Jpeg, Format::Png, Format::Heic})
            if (own->name() == FileType::named(mimeName(format)).name())
                return operations.canWrite(format) ? *own : FileType::named(mimeName(Format::Jpeg));
        // Other types, such as BMP, are kept when Qt has a writer for them.
        if (QImageWriter::supportedMimeTypes().contains(own->name().toLatin1()))
            return *own;
    }
    return FileType::named(mimeName(Format::Jpeg));
}

}  // namespace

FileActionResult FileActionWork::perform(FileAction action, const QStringList& paths, const QString& folder,
                                         const std::atomic_bool& cancelled) const {
    FileActionResult result;
    if (action == FileAction::Zip) {
        const FileActionOutcome zipped = ZipPack::make(m_operations, paths, folder, result.failures);
        // NothingLeft adds no entry of its own. Any other error concerns the whole archive and is
        // listed without a file name.
        if (zipped.ok())
            result.outputs << zipped.output;
        else if (zipped.error->cause != Cause::NothingLeft)
            result.failures << FileActionFailure::of({}, *zipped.error);
    } else if (action == FileAction::Pdf) {
        // A failed join is listed under the first path; for an empty list value(0) is an empty
        // string, which gives an entry without a name.
        const FileActionOutcome joined = PdfJoin::make(m_operations, paths, folder, result.failures);
        if (joined.ok())
            result.outputs << joined.output;
        else
            result.failures << FileActionFailure::of(paths.value(0), *joined.error);
    } else {
        for (const QString& path : paths) {
            // Read before each file only, so an operation that has begun runs to its end before
            // the loop stops.
            if (cancelled)
                break;
            const Step step = performOne(action, path, folder);
            // The error must be tested first: a failed step still carries its target path, which
            // would otherwise be listed as a written file. Texts of several files are joined in
            // input order with a blank line between them.
            if (step.error)
                result.failures << FileActionFailure::of(path, *step.error);
            else if (step.text)
                result.text = result.text ? *result.text + QStringLiteral("\n\n") + *step.text : *step.text;
            else
                result.outputs << step.output;
        }
    }
    // Applies even when the flag was set after the last file. Outputs and text are dropped from
    // the result and the failures so far are kept; files already in the folder are not deleted
    // here.
    if (cancelled)
        return FileActionResult{{}, result.failures, std::nullopt, true};
    return result;
}

FileActionWork::Step FileActionWork::performOne(FileAction action, const QString& path, const QString& folder) const {
    switch (action) {
    case FileAction::Jpeg:
    case FileAction::Png:
    case FileAction::Heic: return convert(path, action, folder);
    case FileAction::Shrink: return shrink(path, folder);
    case FileAction::StripLocation: return stripLocation(path, folder);
    case FileAction::Cutout: return cutout(path, folder);
    case FileAction::RecognizeText: return recognizeText(path);
    // Both work on the whole list and are handled in perform, which never sends them here.
    case FileAction::Pdf:
    case FileAction::Zip: break;
    }
    return {{}, std::nullopt, FileActionError::of(Cause::Unreadable)};
}

FileActionWork::Step FileActionWork::convert(const QString& path, FileAction action, const QString& folder) const {
    const Format format = formatOf(action);
    const QMimeType type = FileType::named(mimeName(format));
    // The name's part of the image test; the operation reads the file.
    if (FileType::kindOf(path) != FileType::Kind::Image)
        return {{}, std::nullopt, FileActionError::of(Cause::NotAPicture)};
    // Asked before the operation runs, so that a missing encoder is reported with the name of the
    // wanted type.
    if (!m_operations.canWrite(format))
        return {{}, std::nullopt, FileActionError::cannotWrite(FileType::description(type))};
    const QString target = OutputName::path(path, std::nullopt, FileType::extension(type), folder);
    // The target is returned even on failure; the step counts as written only because errorOf
    // gives none for a success.
    return {target, std::nullopt, errorOf(m_operations.convert(path, format, target), type)};
}

FileActionWork::Step FileActionWork::shrink(const QString& path, const QString& folder) const {
    if (FileType::kindOf(path) != FileType::Kind::Image)
        return {{}, std::nullopt, FileActionError::of(Cause::NotAPicture)};
    // The type is settled before the name, since the target's extension follows from it: a source
    // that falls back to JPEG also gets the JPEG extension.
    const QMimeType type = shrunkType(FileType::of(path), m_operations);
    const QString target = OutputName::path(path, QStringLiteral("klein"), FileType::extension(type), folder);
    return {target, std::nullopt, errorOf(m_operations.shrink(path, shrinkLimit, target), type)};
}

FileActionWork::Step FileActionWork::stripLocation(const QString& path, const QString& folder) const {
    const std::optional<QMimeType> type = FileType::of(path);
    if (FileType::kindOf(type) != FileType::Kind::Image)
        return {{}, std::nullopt, FileActionError::of(Cause::NotAPicture)};
    // The output keeps the source's own type, without the fallback to JPEG that shrink has.
    const QString target = OutputName::path(path, L("ohne Ort"), FileType::extension(*type), folder);
    return {target, std::nullopt, errorOf(m_operations.stripLocation(path, target), *type)};
}

FileActionWork::Step FileActionWork::cutout(const QString& path, const QString& folder) const {
    // The result is a PNG whatever the source is, because PNG can hold transparent pixels and JPEG
    // cannot. The name is not tested here, so NotAPicture can come only from the operation.
    const QMimeType type = FileType::named(mimeName(Format::Png));
    const QString target = OutputName::path(path, QStringLiteral("freigestellt"), FileType::extension(type), folder);
    return {target, std::nullopt, errorOf(m_operations.cutout(path, target), type)};
}

FileActionWork::Step FileActionWork::recognizeText(const QString& path) const {
    if (FileType::kindOf(path) != FileType::Kind::Image)
        return {{}, std::nullopt, FileActionError::of(Cause::NotAPicture)};
    const FileOperations::Outcome outcome =
        m_operations.recognizeText(path, {QStringLiteral("de"), QStringLiteral("en")});
    // Nothing is written by this action, so there is no written type to pass on.
    if (!outcome.ok())
        return {{}, std::nullopt, errorOf(outcome, {})};
    // Text of nothing but white space counts as none. The trimming serves this test alone; the
    // text is returned as it was recognised.
    if (outcome.text.trimmed().isEmpty())
        return {{}, std::nullopt, FileActionError::of(Cause::NoText)};
    return {{}, outcome.text, std::nullopt};
}

}  // namespace kelto
