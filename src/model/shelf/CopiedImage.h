#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class QMimeData;

namespace kelto {

// An image taken from the clipboard: its encoded bytes (never empty), the
// file extension that matches them ("png", "jpg", "heic" or "gif") and, when
// the clipboard also carries the image's address, the base name of that
// address's file.
struct CopiedImage {
    QByteArray data;
    QString fileExtension;
    std::optional<QString> sourceName;

    bool operator==(const CopiedImage&) const = default;

    // The image on `mime`, or none when there is no usable one: nothing is
    // taken from a copy marked as concealed, transient or secret, nor from a
    // copy that offers text, a document or files before its first image. An
    // image is taken only when its header reads as the type it is offered as.
    static std::optional<CopiedImage> fromMimeData(const QMimeData* mime);

    // The name, without extension, of a copied image that has no name of its
    // own: the words follow the interface language, the date and time digits
    // ("yyyy-MM-dd", "HH.mm.ss" in local time) never do.
    static QString untitledName(const QDateTime& at);

    // The file name of the image on the shelf: its source name or the
    // untitled name of `at`, then the extension.
    QString fileName(const QDateTime& at) const;

private:
    static std::optional<CopiedImage> preferredImage(const QMimeData& mime);
    static std::optional<CopiedImage> convertedImage(const QMimeData& mime);
    static std::optional<QString> sourceNameOf(const QMimeData& mime);
};

}  // namespace kelto
