#pragma once

#include <QByteArray>
#include <QList>

namespace kelto::test {

// PDFs written byte by byte: shapes no PDF writer makes, and long documents
// made in an instant (Qt's writer allocates a large buffer per page, which is
// slow under the address sanitizer).

// A PDF of these objects, numbered from 1, with its cross-reference table.
QByteArray pdfOf(const QList<QByteArray>& objects);
// A PDF whose pages have these media boxes ("0 0 842 595") and no content.
QByteArray pdfOfPages(const QList<QByteArray>& mediaBoxes);

}  // namespace kelto::test
