#pragma once

#include "platform/FileOperations.h"

#include <QString>

namespace kelto {

// ExifTool, which rewrites the metadata of HEIF files (exiv2 cannot write them) and copies the coded picture as it
// is. It runs as a child process of its own: an argument list without a shell, an empty environment and no
// configuration file, so that nothing of the user's Perl or ExifTool set-up runs; a time limit; its messages capped.
class ExifTool {
public:
    static constexpr int timeLimitMs = 60'000;

    // The installed program, found on the search path; empty when there is none.
    static QString program();

    // Writes a copy of the file `source` without any entry that tells where the picture was taken, as the new file
    // `output`. Both are plain names in `folder`, made by the caller and ending in an extension of the file's type:
    // ExifTool reads format codes in an output name and takes a file's type from its extension. On failure the
    // detail is ExifTool's own message, if it gave one (none when it is missing or ran out of time), and nothing
    // stays at `output`.
    static FileOperations::Outcome writeWithoutLocation(const QString& folder, const QString& source,
                                                        const QString& output);
};

}  // namespace kelto
