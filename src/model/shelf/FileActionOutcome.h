#pragma once

#include "model/shelf/FileActionError.h"

#include <QString>

#include <optional>

namespace kelto {

// What one operation of a file action ended with: the file it wrote, or
// why there is none.
struct FileActionOutcome {
    QString output;
    std::optional<FileActionError> error;

    static FileActionOutcome written(const QString& output) { return {output, std::nullopt}; }
    static FileActionOutcome failed(const FileActionError& error) { return {{}, error}; }
    bool ok() const { return !error.has_value(); }
};

}  // namespace kelto
