/*
 * Assembles a PDF in memory, noting where each object starts so that the cross-reference table can
 * point to it. Objects are numbered by their place in the list, and the trailer names the first as
 * the root, so the catalog must come first.
 */
#include "support/HandWrittenPdf.h"

namespace kelto::test {

QByteArray pdfOf(const QList<QByteArray>& objects) {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype index = 0; index < objects.size(); ++index) {
        // Taken before the object is appended: the first one starts at 9, the length of the header
        // line, and is listed as 0000000009.
        offsets << pdf.size();
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    // One more than the objects, for the free entry 0.
    const QByteArray count = QByteArray::number(objects.size() + 1);
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + count + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + count + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

QByteArray pdfOfPages(const QList<QByteArray>& mediaBoxes) {
    QByteArray kids;
    // Numbers 1 and 2 are the catalog and the page tree, so two pages become "3 0 R 4 0 R ".
    for (qsizetype index = 0; index < mediaBoxes.size(); ++index)
        kids += QByteArray::number(3 + index) + " 0 R ";
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                              "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                  QByteArray::number(mediaBoxes.size()) + " >>"};
    for (const QByteArray& box : mediaBoxes)
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [" + box + "] >>";
    return pdfOf(objects);
}

}  // namespace kelto::test
