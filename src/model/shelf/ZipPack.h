#pragma once

#include "model/shelf/FileActionOutcome.h"
#include "model/shelf/FileActionResult.h"

#include <QList>
#include <QStringList>

namespace kelto {

class FileOperations;

// Files and folders packed into one zip archive whose single top entry is a
// folder: the one file's base name, or "Ablage (n Dateien)". The files are
// first staged (linked or copied) into a folder of the run's own, so one that
// vanishes or cannot be read is skipped alone; the staging folder never
// outlives the call and the archive appears only once complete.
// Synchronous, any thread.
class ZipPack {
public:
    static FileActionOutcome make(FileOperations& operations, const QStringList& paths, const QString& folder,
                                  QList<FileActionFailure>& skipped);
};

}  // namespace kelto
