#pragma once

#include "model/clipboard/ClipboardEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The history file: one compact JSON array of entries, newest first. Each
// entry is an object with "id" (upper-case UUID), "text", "copied" (seconds
// since 2001-01-01 UTC), "pinned", and "app", "bundle" and "image" only when
// set. Reading is strict: an element that lacks "id", "text" or "copied", or
// holds a value of the wrong type, makes the whole document unreadable.
// Unknown keys are ignored, and null optional values count as absent.
namespace ClipboardDocument {

QByteArray encode(const QList<ClipboardEntry>& entries);
std::optional<QList<ClipboardEntry>> decode(QByteArrayView document);

// An older list of copied links: a JSON array of objects with "id", "url"
// (an absolute address) and "copied". Each link becomes an unpinned text
// entry holding the address; none when the document does not read.
std::optional<QList<ClipboardEntry>> decodeLinks(QByteArrayView document);

// The name of an image's file: the first 12 bytes of the SHA-256 digest of
// its bytes as 24 lower-case hexadecimal digits, ".", and the extension.
// Equal bytes always give the same name.
QString imageFileName(QByteArrayView data, const QString& fileExtension);

}  // namespace ClipboardDocument
}  // namespace kelto
