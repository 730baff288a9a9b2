#pragma once

#include "platform/linux/imaging/ThumbnailDrawing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace kelto {

// Thumbnails drawn by the thumbnailer, a child process that decodes the outside file within a memory and time
// limit: a crafted file (a PDF whose content inflates to gigabytes, a HEIF photo that decodes forever) ends the
// child, never the program, and gets no picture. The child limits itself as it starts (see ThumbnailerMain.cpp);
// the parent stops it at the time limit and checks what it sends back.
class ThumbnailChild {
public:
    // The thumbnailer's name, beside the imaging module.
    static constexpr const char* program = "kelto-thumbnailer";
    // Data the child may map beyond what it holds when it starts.
    static constexpr qint64 dataBudget = qint64(512) * 1024 * 1024;
    static constexpr int timeLimitMs = 10'000;

    // The picture the thumbnailer at `thumbnailer` draws of the file at `path`, as ThumbnailDrawing::draw() would;
    // a null image when it draws none, fails, breaks a limit or sends anything but one picture that fits the box.
    static QImage draw(const QString& thumbnailer, ThumbnailDrawing::Kind kind, const QString& path, QSize box);

    // The kind's name on the thumbnailer's command line, and back.
    static QByteArray argument(ThumbnailDrawing::Kind kind) {
        return kind == ThumbnailDrawing::Kind::PdfPage ? QByteArrayLiteral("pdf-page")
                                                       : QByteArrayLiteral("heif-picture");
    }
    static std::optional<ThumbnailDrawing::Kind> kindNamed(QByteArrayView name) {
        for (const ThumbnailDrawing::Kind kind : {ThumbnailDrawing::Kind::PdfPage, ThumbnailDrawing::Kind::HeifPicture})
            if (name == argument(kind))
                return kind;
        return std::nullopt;
    }
};

}  // namespace kelto
