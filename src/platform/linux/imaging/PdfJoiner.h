#pragma once

#include "platform/FileOperations.h"

namespace kelto {

// The pages of PDFs, and pictures as pages of their own size, joined into
// one new PDF with qpdf. A part that cannot be read whole is left out alone;
// a damaged file is refused rather than patched up into some of its pages.
// The result is written under a temporary name beside its target and then
// renamed into place, never over a file.
class PdfJoiner {
public:
    static FileOperations::JoinedPdf join(const QList<FileOperations::PdfPart>& parts,
                                          const std::function<QString(int pages)>& target);
};

}  // namespace kelto
