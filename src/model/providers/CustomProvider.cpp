/*
 * Converts provider definitions from JSON to CustomProvider and back. decode walks the document
 * from the top with one Reader per object; a nested Reader writes to the same error outputs, and
 * its failure is then adopted by its parent. Reading continues after a failure, but only the first
 * one is reported and the partly filled result is discarded. encode writes the same keys in
 * reverse, and knownKeys lists them, so a new key has to be added in all three places.
 */
#include "model/providers/CustomProvider.h"

#include "core/Localization.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>

namespace kelto {

namespace {

// Reads the members of one JSON object strictly; the first failure is kept
// with the path of the key that caused it ("chat.http.url").
class Reader {
public:
    // An empty path marks the top object. The two outputs may be null; they are not owned and must
    // outlive the reader.
    Reader(const QJsonObject& object, QString path, QString* error, QString* errorKey)
        : m_object(object), m_path(std::move(path)), m_error(error), m_errorKey(errorKey) {}

    bool failed() const { return m_failed; }

    // Returns an empty text on failure, so the result counts only while failed() is false. An
    // empty text in the document itself is accepted.
    QString requiredText(const char* key) {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            fail(L("„%@“ fehlt", pathOf(key)), pathOf(key));
            return {};
        }
        if (!value.isString())
            failType(pathOf(key));
        return value.toString();
    }

    std::optional<QString> text(const char* key) {
        const std::optional<QJsonValue> value = present(key);
        if (!value)
            return std::nullopt;
        if (!value->isString()) {
            failType(pathOf(key));
            return std::nullopt;
        }
        return value->toString();
    }

    std::optional<bool> flag(const char* key) {
        const std::optional<QJsonValue> value = present(key);
        if (!value)
            return std::nullopt;
        if (!value->isBool()) {
            failType(pathOf(key));
            return std::nullopt;
        }
        return value->toBool();
    }

    // One element of the wrong type rejects the whole list. An empty array gives an empty list,
    // which differs from an absent one.
    std::optional<QStringList> texts(const char* key) {
        const std::optional<QJsonValue> value = present(key);
        if (!value)
            return std::nullopt;
        if (!value->isArray()) {
            failType(pathOf(key));
            return std::nullopt;
        }
        QStringList list;
        const QJsonArray array = value->toArray();
        for (qsizetype index = 0; index < array.size(); ++index) {
            if (!array.at(index).isString()) {
                // The index counts from 0: ["run", 5] under "resume" of the chat fails at
                // "chat.resume[1]".
                failType(pathOf(key) + u'[' + QString::number(index) + u']');
                return std::nullopt;
            }
            list.append(array.at(index).toString());
        }
        return list;
    }

    // Goes through nested(), which reports a value that is not an object; a member that is not a
    // text is reported under its own key, for example "chat.http.body.count".
    std::optional<QMap<QString, QString>> textMap(const char* key) {
        const std::optional<QJsonObject> object = nested(key);
        if (!object)
            return std::nullopt;
        QMap<QString, QString> map;
        for (auto member = object->begin(); member != object->end(); ++member) {
            if (!member.value().isString()) {
                failType(pathOf(key) + u'.' + member.key());
                return std::nullopt;
            }
            map.insert(member.key(), member.value().toString());
        }
        return map;
    }

    // The object under `key`.
    std::optional<QJsonObject> nested(const char* key) {
        const std::optional<QJsonValue> value = present(key);
        if (!value)
            return std::nullopt;
        if (!value->isObject()) {
            failType(pathOf(key));
            return std::nullopt;
        }
        return value->toObject();
    }

    // A reader of the object under `key`; it reports only while this one has not failed.
    Reader child(const QJsonObject& object, const char* key) {
        // A child starts with its own failure flag unset, so it would overwrite an earlier error
        // if it got the outputs. With "name" missing at the top and "url" missing in "chat.http",
        // the report stays on "name".
        return Reader(object, pathOf(key), m_failed ? nullptr : m_error, m_failed ? nullptr : m_errorKey);
    }

    // A child's failure ends this reader too.
    void adopt(const Reader& child) {
        if (child.failed())
            m_failed = true;
    }

private:
    std::optional<QJsonValue> present(const char* key) const {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        return value;
    }

    QString pathOf(const char* key) const {
        // The key "url" in the reader at "chat.http" gives "chat.http.url"; at the top the key
        // stands alone, without a leading dot.
        return m_path.isEmpty() ? QString::fromLatin1(key) : QString(m_path % u'.' % QLatin1String(key));
    }

    void failType(const QString& path) { fail(L("„%@“ hat den falschen Typ", path), path); }

    void fail(const QString& reason, const QString& path) {
        // Later failures are dropped, which keeps the message and the key path describing the same
        // error.
        if (m_failed)
            return;
        m_failed = true;
        if (m_error)
            *m_error = reason;
        if (m_errorKey)
            *m_errorKey = path;
    }

    QJsonObject m_object;
    QString m_path;
    QString* m_error;
    QString* m_errorKey;
    bool m_failed = false;
};

// An absent section stays absent, while an empty object gives a Usage without fields; encode keeps
// that difference by writing {} for the latter.
std::optional<CustomProvider::Usage> readUsage(Reader& parent) {
    const std::optional<QJsonObject> object = parent.nested("usage");
    if (!object)
        return std::nullopt;
    Reader reader = parent.child(*object, "usage");
    CustomProvider::Usage usage;
    usage.file = reader.text("file");
    usage.command = reader.texts("command");
    parent.adopt(reader);
    return usage;
}

std::optional<CustomProvider::HTTP> readHttp(Reader& parent) {
    const std::optional<QJsonObject> object = parent.nested("http");
    if (!object)
        return std::nullopt;
    Reader reader = parent.child(*object, "http");
    CustomProvider::HTTP http;
    // Required only inside an "http" object; a chat without one is accepted. The order of these
    // reads decides which of several errors is reported.
    http.url = reader.requiredText("url");
    http.token = reader.text("token");
    http.tokenKeychain = reader.flag("tokenKeychain");
    http.tokenFile = reader.text("tokenFile");
    http.body = reader.textMap("body");
    http.reply = reader.text("reply");
    http.session = reader.text("session");
    parent.adopt(reader);
    return http;
}

std::optional<CustomProvider::Chat> readChat(Reader& parent) {
    const std::optional<QJsonObject> object = parent.nested("chat");
    if (!object)
        return std::nullopt;
    Reader reader = parent.child(*object, "chat");
    CustomProvider::Chat chat;
    chat.command = reader.texts("command");
    chat.resume = reader.texts("resume");
    // The chat's reader acts as the parent here, so the path grows to "chat.http" and a failure
    // climbs from there to the chat and then to the top.
    chat.http = readHttp(reader);
    parent.adopt(reader);
    return chat;
}

// Serves the texts and flags, which QJsonValue can be built from directly. Lists and maps need a
// conversion first; for them the compiler prefers the plain overloads below.
template <typename T>
void put(QJsonObject& object, const char* key, const std::optional<T>& value) {
    if (value)
        object.insert(QLatin1String(key), QJsonValue(*value));
}

void put(QJsonObject& object, const char* key, const std::optional<QStringList>& value) {
    if (value)
        object.insert(QLatin1String(key), QJsonArray::fromStringList(*value));
}

void put(QJsonObject& object, const char* key, const std::optional<QMap<QString, QString>>& value) {
    if (!value)
        return;
    // A map that is present but empty is written as {}, so it is not mistaken for an absent one
    // when read back.
    QJsonObject map;
    for (auto entry = value->cbegin(); entry != value->cend(); ++entry)
        map.insert(entry.key(), entry.value());
    object.insert(QLatin1String(key), map);
}

QJsonObject encodeHttp(const CustomProvider::HTTP& http) {
    // The address is written even when empty, because decode refuses an "http" object without it.
    QJsonObject object{{QStringLiteral("url"), http.url}};
    put(object, "token", http.token);
    put(object, "tokenKeychain", http.tokenKeychain);
    put(object, "tokenFile", http.tokenFile);
    put(object, "body", http.body);
    put(object, "reply", http.reply);
    put(object, "session", http.session);
    return object;
}

QJsonObject encodeChat(const CustomProvider::Chat& chat) {
    QJsonObject object;
    put(object, "command", chat.command);
    put(object, "resume", chat.resume);
    if (chat.http)
        object.insert(QStringLiteral("http"), encodeHttp(*chat.http));
    return object;
}

QJsonObject encodeUsage(const CustomProvider::Usage& usage) {
    QJsonObject object;
    put(object, "file", usage.file);
    put(object, "command", usage.command);
    return object;
}

}  // namespace

std::optional<CustomProvider> CustomProvider::decode(const QJsonObject& document, QString* error,
                                                    QString* errorKey) {
    Reader reader(document, QString(), error, errorKey);
    CustomProvider provider;
    provider.id = reader.requiredText("id");
    provider.name = reader.requiredText("name");
    provider.monogram = reader.text("monogram");
    provider.color = reader.text("color");
    provider.app = reader.text("app");
    provider.icon = reader.text("icon");
    provider.usage = readUsage(reader);
    provider.chat = readChat(reader);
    // Checked once, after all sections have been read and adopted, so a partly read provider never
    // reaches the caller.
    if (reader.failed())
        return std::nullopt;
    return provider;
}

QStringList CustomProvider::knownKeys(const QString& objectPath) {
    // The paths are spelled as Reader builds them, so an object can be looked up here by the path
    // used in its errors.
    static const QHash<QString, QStringList> keys{
        {QString(), QStringLiteral("id name monogram color app icon usage chat").split(u' ')},
        {QStringLiteral("usage"), QStringLiteral("file command").split(u' ')},
        {QStringLiteral("chat"), QStringLiteral("command resume http").split(u' ')},
        {QStringLiteral("chat.http"), QStringLiteral("url token tokenKeychain tokenFile body reply session").split(u' ')},
    };
    // A path that is not listed gives an empty list, which does not mean that its object may hold
    // no keys.
    return keys.value(objectPath);
}

// decode reads the result back to an equal provider, since absent fields are left out and present
// ones keep their type.
QJsonObject CustomProvider::encode() const {
    QJsonObject object{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
    put(object, "monogram", monogram);
    put(object, "color", color);
    put(object, "app", app);
    put(object, "icon", icon);
    if (usage)
        object.insert(QStringLiteral("usage"), encodeUsage(*usage));
    if (chat)
        object.insert(QStringLiteral("chat"), encodeChat(*chat));
    return object;
}

}  // namespace kelto
