#pragma once

#include "model/shelf/FileActionOutcome.h"
#include "model/shelf/FileActionResult.h"

#include <QList>
#include <QStringList>

namespace kelto {

class FileOperations;

// Images and PDFs joined into one new PDF: an image becomes a page of its
// own size, a PDF gives all its pages, in the order of the files. Files that
// cannot be used are listed in `skipped`; the document is written once,
// under a temporary name renamed into place. Synchronous, any thread.
class PdfJoin {
public:
    static FileActionOutcome make(FileOperations& operations, const QStringList& paths, const QString& folder,
                                  QList<FileActionFailure>& skipped);
};

}  // namespace kelto
