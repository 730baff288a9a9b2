/*
 * Caps over-long chat lines and turns conversations into their stored JSON and back. Writing and
 * reading share the three key names below, so changing one would make conversations already stored
 * undecodable. Neither encode nor decode cuts text: a caller that wants the limit kept applies
 * capped itself.
 */
#include "model/chat/NotchChatLine.h"

#include "core/Localization.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelto {

namespace {

const QString kId = QStringLiteral("id");
const QString kRole = QStringLiteral("role");
const QString kText = QStringLiteral("text");

}  // namespace

// The note goes on a line of its own after a blank line, and the whole stays
// within the limit, so a capped line read back is not cut again.
NotchChatLine NotchChatLine::capped() const {
    if (text.size() <= textLimit)
        return *this;
    const QString note = QStringLiteral("\n\n") + L("… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.");
    // With a note of 60 characters the cut falls at 262144 - 60 = 262084, so text and note
    // together come to exactly the limit.
    qsizetype cut = textLimit - note.size();
    // Cutting between the halves of a surrogate pair would leave a lone surrogate, which UTF-8
    // cannot carry, so the whole character goes.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    NotchChatLine line = *this;
    line.text = text.left(cut) + note;
    return line;
}

QByteArray NotchChatLine::encode(const QList<NotchChatLine>& lines) {
    QJsonArray array;
    for (const NotchChatLine& line : lines) {
        array.append(QJsonObject{{kId, line.id.toString(QUuid::WithoutBraces).toUpper()},
                                 {kRole, toRaw(line.role)},
                                 {kText, line.text}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<NotchChatLine>> NotchChatLine::decode(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<NotchChatLine> lines;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        const QUuid id = QUuid::fromString(object.value(kId).toString());
        const std::optional<Role> role = fromRaw<Role>(object.value(kRole).toString());
        const QJsonValue text = object.value(kText);
        // A wrong type above merely yields an empty object or string, and a malformed id a null
        // one, so this single check catches them all.
        if (!value.isObject() || id.isNull() || !role || !text.isString())
            return std::nullopt;
        lines.append({id, *role, text.toString()});
    }
    return lines;
}

}  // namespace kelto
