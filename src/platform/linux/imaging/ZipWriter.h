#pragma once

#include "platform/FileOperations.h"

namespace kelto {

// A new zip archive written with libzip: entries in the order given, names in
// UTF-8, links kept as links, folders and files with their own permission
// bits. libzip writes the archive under a temporary name and renames it into
// place when complete; a name already taken is refused, never replaced.
class ZipWriter {
public:
    static FileOperations::Outcome write(const QList<FileOperations::ZipEntry>& entries, const QString& target);
};

}  // namespace kelto
