#pragma once

#include "model/shelf/FileAction.h"
#include "model/shelf/FileActionResult.h"

#include <QStringList>

#include <atomic>

namespace kelto {

class FileOperations;

// The work of one file action on a list of files: every output written into
// `folder` (which must exist), every problem listed in the result, never an
// early stop but for cancellation. Synchronous: it runs on a work pool.
// Cancellation is a flag, tested before each file of a per-file action and
// once at the end; a PDF or zip under way runs to its end.
class FileActionWork {
public:
    // The longest side a shrunk image keeps.
    static constexpr int shrinkLimit = 1600;

    explicit FileActionWork(FileOperations& operations) : m_operations(operations) {}

    FileActionResult perform(FileAction action, const QStringList& paths, const QString& folder,
                             const std::atomic_bool& cancelled) const;

private:
    struct Step {
        QString output;
        std::optional<QString> text;
        std::optional<FileActionError> error;
    };

    Step performOne(FileAction action, const QString& path, const QString& folder) const;
    Step convert(const QString& path, FileAction action, const QString& folder) const;
    Step shrink(const QString& path, const QString& folder) const;
    Step stripLocation(const QString& path, const QString& folder) const;
    Step cutout(const QString& path, const QString& folder) const;
    Step recognizeText(const QString& path) const;

    FileOperations& m_operations;
};

}  // namespace kelto
