#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kelto {

// One message of a session's transcript: the person's own text, the agent's
// prose, or one line per tool call of the agent.
struct ArchiveMessage {
    enum class Role {
        User,
        Assistant,
        Tool,
    };

    QString id;
    Role role = Role::User;
    QString text;
    std::optional<QDateTime> date;

    bool operator==(const ArchiveMessage&) const = default;
};

}  // namespace kelto
