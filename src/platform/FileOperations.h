#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <functional>
#include <optional>

namespace kelto {

// Work on files for the shelf's file actions and thumbnails: images, PDFs and archives. Every call is synchronous,
// runs on a work pool (never on the main thread), never changes or overwrites its source, and writes its output
// atomically to exactly the path given.
class FileOperations {
public:
    enum class ImageFormat { Jpeg, Png, Heic };
    // DiskFull: the volume written to has no room left.
    enum class Failure {
        None, NotAPicture, CannotWrite, AlreadySmall, NoSubject, NoText, Unreadable, TooLarge, DiskFull
    };
    struct Outcome {
        Failure failure = Failure::None;
        QString detail;  // the library's own message, shown when failure is Unreadable/CannotWrite and detail is set
        QString text;    // recognised text (recognizeText only)
        bool ok() const { return failure == Failure::None; }
    };

    // Whether a system error number says that the volume has no room left (for the user).
    static constexpr bool meansDiskFull(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

    virtual ~FileOperations() = default;
    virtual Outcome convert(const QString& source, ImageFormat format, const QString& target) = 0;
    virtual Outcome shrink(const QString& source, int longestSide, const QString& target) = 0;
    virtual Outcome stripLocation(const QString& source, const QString& target) = 0;
    virtual Outcome cutout(const QString& source, const QString& target) = 0;
    // languageTags in order of preference, e.g. {"de", "en"}; the backend maps them to its models.
    virtual Outcome recognizeText(const QString& source, const QStringList& languageTags) = 0;
    // Whether the backend can write this format at all (HEIC needs an encoder).
    virtual bool canWrite(ImageFormat format) const = 0;

    // One part of a joined PDF: the PDF file at `path`, or with `picture` the image file at `path` as one page of
    // the image's own size.
    struct PdfPart {
        QString path;
        bool picture = false;
    };
    struct JoinedPdf {
        QList<int> unreadable;  // indexes of the parts left out
        QString output;         // the file written, when outcome is ok
        Outcome outcome;        // Unreadable when no part gave a page
    };
    // The pages of all parts in order, in one new PDF under the name `target` gives for the number of pages;
    // nothing is written when no part can be read.
    virtual JoinedPdf joinPdf(const QList<PdfPart>& parts, const std::function<QString(int pages)>& target) = 0;

    // One entry of a zip archive: a folder (name ends in "/"), a file read from `source`, or a link whose target
    // is `source`. A folder's and a file's permission bits as in a file's mode; only the nine of reading, writing
    // and running for owner, group and others are stored, never a set-user-id, set-group-id or sticky bit.
    struct ZipEntry {
        enum class Kind { Folder, File, Link };
        Kind kind = Kind::File;
        QString name;
        QString source;
        unsigned permissions = 0;
    };
    // A new zip archive of the entries at `target`, a name not taken yet.
    virtual Outcome writeZip(const QList<ZipEntry>& entries, const QString& target) = 0;

    // A page of more square points than this is not drawn, nor a HEIF picture of more pixels.
    static constexpr qint64 maxPagePixels = 32'000'000;
    // No picture is drawn into a box of more pixels than this.
    static constexpr qint64 maxBoxPixels = 16'000'000;
    static bool isDrawableBox(QSize box) { return !box.isEmpty() && qint64(box.width()) * box.height() <= maxBoxPixels; }
    // The first page of the PDF at `source`, drawn fitted into `box` (in pixels) with its aspect kept, at least
    // 1 x 1; a null image when it cannot be drawn: not a PDF, locked, no pages, a page without a size or larger
    // than maxPagePixels, a box larger than maxBoxPixels, more memory or time than a thumbnail may take, or no PDF
    // reader at all.
    virtual QImage pdfFirstPage(const QString& source, QSize box) = 0;
    // Whether PDF pages can be drawn at all.
    virtual bool readsPdf() const = 0;
    // The HEIF picture (which Qt's own reader cannot read) at `source`, upright and fitted into `box` (in pixels)
    // with its aspect kept, never enlarged; a null image when it is not one, cannot be read, has more pixels than
    // maxPagePixels (refused before decoding), the box more than maxBoxPixels, or it takes more memory or time than
    // a thumbnail may.
    virtual QImage heifPicture(const QString& source, QSize box) = 0;
};

}  // namespace kelto
