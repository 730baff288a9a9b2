/*
 * Converts clipboard entries to and from JSON bytes, without touching a file itself. Both readers
 * share decodeArray(), which hands each element to decodeEntry() or decodeLink() and gives up at
 * the first failure, so a caller gets the complete list or none. The keys written by encodeEntry()
 * are the ones decodeEntry() reads, so the two must change together.
 */
#include "model/clipboard/ClipboardDocument.h"

#include "core/AppPaths.h"
#include "core/Dates.h"
#include "core/Json.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace kelto::ClipboardDocument {

namespace {

// The standard 36-character form in either letter case; braces or other
// spellings that QUuid would also take are refused.
std::optional<QUuid> readId(const QJsonObject& object, const QString& key) {
    const std::optional<QString> text = Json::text(object, key);
    if (!text || text->size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(*text);
    // QUuid answers a null id for text it cannot parse, so a null result is accepted only when the
    // text itself spells the null id.
    if (id.isNull() && *text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

std::optional<QDateTime> readTime(const QJsonObject& object, const QString& key) {
    const std::optional<double> seconds = Json::number(object, key);
    return seconds ? Dates::fromReferenceSeconds(*seconds) : std::nullopt;
}

// An undefined value means the key is missing; a written null is treated the same way.
bool isAbsent(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull();
}

// An optional text member: absent or null gives none, another type fails.
bool readOptionalText(const QJsonObject& object, const QString& key, std::optional<QString>& into) {
    if (isAbsent(object, key))
        return true;
    // A value of the wrong type leaves `into` empty, which the return value reports as failure.
    // Absence returned true above, so the caller can tell the two apart.
    into = Json::text(object, key);
    return into.has_value();
}

std::optional<ClipboardEntry> decodeEntry(const QJsonValue& element) {
    const std::optional<QJsonObject> object = Json::object(element);
    if (!object)
        return std::nullopt;
    const std::optional<QUuid> id = readId(*object, QStringLiteral("id"));
    const std::optional<QString> text = Json::text(*object, QStringLiteral("text"));
    const std::optional<QDateTime> copied = readTime(*object, QStringLiteral("copied"));
    if (!id || !text || !copied)
        return std::nullopt;
    // The values are filled in by position, so the order of id, text and copied in ClipboardEntry
    // matters here and in decodeLink().
    ClipboardEntry entry{*id, *text, *copied};
    // A missing "pinned" keeps the default, false; a value that does not read as a boolean fails
    // the entry.
    if (!isAbsent(*object, QStringLiteral("pinned"))) {
        const std::optional<bool> pinned = Json::boolean(*object, QStringLiteral("pinned"));
        if (!pinned)
            return std::nullopt;
        entry.pinned = *pinned;
    }
    if (!readOptionalText(*object, QStringLiteral("app"), entry.app) ||
        !readOptionalText(*object, QStringLiteral("bundle"), entry.bundle) ||
        !readOptionalText(*object, QStringLiteral("image"), entry.image))
        return std::nullopt;
    // The image's name is joined to the image folder: a name that could
    // leave it is no name the store wrote.
    if (entry.image && !AppPaths::childPath(QString(), *entry.image))
        return std::nullopt;
    return entry;
}

std::optional<ClipboardEntry> decodeLink(const QJsonValue& element) {
    const std::optional<QJsonObject> object = Json::object(element);
    if (!object)
        return std::nullopt;
    const std::optional<QUuid> id = readId(*object, QStringLiteral("id"));
    const std::optional<QString> address = Json::text(*object, QStringLiteral("url"));
    const std::optional<QDateTime> copied = readTime(*object, QStringLiteral("copied"));
    if (!id || !address || !copied)
        return std::nullopt;
    // Strict mode rejects malformed addresses instead of repairing them. An address without a
    // scheme, such as "folder/page", parses but is relative, and is refused too.
    const QUrl url(*address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    // The entry keeps the address as it was written, not the form QUrl would give back.
    return ClipboardEntry{*id, *address, *copied};
}

template <class Decoder>
std::optional<QList<ClipboardEntry>> decodeArray(QByteArrayView document, Decoder decodeElement) {
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(document.toByteArray(), &error);
    // Valid JSON with an object at the top is refused as well.
    if (error.error != QJsonParseError::NoError || !parsed.isArray())
        return std::nullopt;
    QList<ClipboardEntry> entries;
    for (const QJsonValue& element : parsed.array()) {
        std::optional<ClipboardEntry> entry = decodeElement(element);
        // Entries decoded so far are dropped, so a damaged document is never taken for a shorter
        // history.
        if (!entry)
            return std::nullopt;
        entries.append(std::move(*entry));
    }
    // An empty array gives an empty list, which differs from none, the answer for an unreadable
    // document.
    return entries;
}

// "pinned" is written even when false, while unset optional members are left out rather than
// written as null. The id is written in upper case, though readId() takes either case.
QJsonObject encodeEntry(const ClipboardEntry& entry) {
    QJsonObject object{
        {QStringLiteral("id"), entry.id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("text"), entry.text},
        {QStringLiteral("copied"), Dates::toReferenceSeconds(entry.copied)},
        {QStringLiteral("pinned"), entry.pinned},
    };
    if (entry.app)
        object.insert(QStringLiteral("app"), *entry.app);
    if (entry.bundle)
        object.insert(QStringLiteral("bundle"), *entry.bundle);
    if (entry.image)
        object.insert(QStringLiteral("image"), *entry.image);
    return object;
}

}  // namespace

QByteArray encode(const QList<ClipboardEntry>& entries) {
    QJsonArray array;
    for (const ClipboardEntry& entry : entries)
        array.append(encodeEntry(entry));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<ClipboardEntry>> decode(QByteArrayView document) {
    return decodeArray(document, decodeEntry);
}

std::optional<QList<ClipboardEntry>> decodeLinks(QByteArrayView document) {
    return decodeArray(document, decodeLink);
}

QString imageFileName(QByteArrayView data, const QString& fileExtension) {
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    // The extension comes without its dot: "png" gives 24 + 1 + 3 = 28 characters. It is not part
    // of the digest, so the same bytes under another extension get another name.
    return QString::fromLatin1(digest.left(12).toHex()) % QLatin1Char('.') % fileExtension;
}

}  // namespace kelto::ClipboardDocument
