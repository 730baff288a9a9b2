#pragma once

#include "core/RawEnum.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace kelto {

// One line of a chat conversation: the user's message, an agent's reply, or
// a refusal or failure with its German text. Stored as a JSON object with
// "id", "role" and "text", a conversation as a JSON array of them.
struct NotchChatLine {
    enum class Role { User, Agent, Error };

    QUuid id = QUuid::createUuid();
    Role role = Role::User;
    QString text;

    // The longest text a line keeps: a card shows a reply's beginning, and
    // the conversation is stored in the settings file.
    static constexpr qsizetype textLimit = 256 * 1024;

    bool operator==(const NotchChatLine&) const = default;

    // The line with its text cut to at most textLimit characters, ending in
    // a note that says it was cut; a line within the limit as it is.
    NotchChatLine capped() const;

    static NotchChatLine user(const QString& text) { return {QUuid::createUuid(), Role::User, text}; }
    static NotchChatLine agent(const QString& text) { return {QUuid::createUuid(), Role::Agent, text}; }
    static NotchChatLine error(const QString& text) { return {QUuid::createUuid(), Role::Error, text}; }

    static QByteArray encode(const QList<NotchChatLine>& lines);
    // None when the data is not a JSON array of complete lines: one line
    // without a text id, role or text, or with an unknown role, spoils all.
    static std::optional<QList<NotchChatLine>> decode(const QByteArray& data);
};

// Each role with its stored text.
template <>
struct RawCases<NotchChatLine::Role> {
    static constexpr RawCase<NotchChatLine::Role> table[] = {
        {NotchChatLine::Role::User, "user"},
        {NotchChatLine::Role::Agent, "agent"},
        {NotchChatLine::Role::Error, "error"},
    };
};

}  // namespace kelto
