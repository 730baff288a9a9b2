/*
 * Sorts the given paths into parts the backend can join and files to skip, joins the parts in one
 * call, and turns the answer into a single outcome. The backend names unreadable parts by their
 * place among the parts, so these are mapped back to places in the given list. Skips are reported
 * whether or not a document was written.
 */
#include "model/shelf/PdfJoin.h"

#include "core/Localization.h"
#include "model/shelf/FileType.h"
#include "model/shelf/OutputName.h"
#include "platform/FileOperations.h"

#include <QMap>

namespace kelto {

namespace {

using Cause = FileActionError::Cause;

}  // namespace

FileActionOutcome PdfJoin::make(FileOperations& operations, const QStringList& paths, const QString& folder,
                                QList<FileActionFailure>& skipped) {
    // What is skipped is told in the order of the files.
    QMap<qsizetype, FileActionError> skips;
    QList<FileOperations::PdfPart> parts;
    // The index in `paths` of each part: if path 0 is skipped and 1 and 2 are usable, this is {1,
    // 2}, and unreadable part 0 means path 1.
    QList<qsizetype> partOf;
    std::optional<QString> namedAfter;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const QString& path = paths.at(index);
        const FileType::Kind kind = FileType::kindOf(path);
        if (kind == FileType::Kind::Other) {
            skips.insert(index, FileActionError::of(Cause::NotForPdf));
            continue;
        }
        if (!namedAfter)
            namedAfter = path;
        // The backend reads the pictures: it knows formats Qt's readers do not, such as HEIC.
        parts << FileOperations::PdfPart{path, kind == FileType::Kind::Image};
        partOf << index;
    }
    // Dereferencing namedAfter holds because joinPdf gets this only when there are parts, and the
    // first part set it.
    const auto target = [&paths, &namedAfter, &folder](int pages) {
        // Counts the given paths, not the parts: two paths with one skipped still get the suffix.
        const std::optional<QString> suffix =
            paths.size() >= 2 ? std::optional<QString>(L("%lld Seiten", pages)) : std::nullopt;
        return OutputName::path(*namedAfter, suffix, QStringLiteral("pdf"), folder);
    };
    const FileOperations::JoinedPdf joined =
        parts.isEmpty() ? FileOperations::JoinedPdf{} : operations.joinPdf(parts, target);
    for (const int part : joined.unreadable)
        skips.insert(partOf.value(part), FileActionError::of(Cause::Unreadable));
    // QMap iterates by key, which merges both kinds of skip into file order.
    for (auto skip = skips.cbegin(); skip != skips.cend(); ++skip)
        skipped << FileActionFailure::of(paths.at(skip.key()), skip.value());
    // Tested before ok(), so the default JoinedPdf used for no parts is never taken for a result.
    if (parts.isEmpty() || joined.outcome.failure == FileOperations::Failure::Unreadable)
        return FileActionOutcome::failed(FileActionError::of(Cause::NotForPdf));
    if (joined.outcome.ok())
        return FileActionOutcome::written(joined.output);
    if (!joined.outcome.detail.isEmpty())
        return FileActionOutcome::failed(FileActionError::library(joined.outcome.detail));
    return FileActionOutcome::failed(
        FileActionError::cannotWrite(FileType::description(FileType::named(QStringLiteral("application/pdf")))));
}

}  // namespace kelto
