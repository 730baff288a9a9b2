#pragma once

#include "model/shelf/FileActionError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// One file an action skipped.
struct FileActionFailure {
    QString file;    // the file's name; empty when the failure concerns no single file
    QString reason;  // the localised cause

    // From the file at `path` (none for the empty name) and its error.
    static FileActionFailure of(const QString& path, const FileActionError& error);

    bool operator==(const FileActionFailure&) const = default;
};

// What one run of a file action ended with.
struct FileActionResult {
    QStringList outputs;  // files written into the work folder, in input order; empty after a cancellation
    QList<FileActionFailure> failures;
    std::optional<QString> text;  // recognised text; none after a cancellation
    bool cancelled = false;

    // The one line shown under the shelf.
    QString summary() const;

    bool operator==(const FileActionResult&) const = default;
};

}  // namespace kelto
