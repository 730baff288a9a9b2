#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

class Defaults;

// The account each session belongs to: session key → the fingerprint of its
// agent's account when the tracker first saw it, or "?" when none was known.
// Stored under "agentTaskScopes" (the session mirror reads it too), at most
// 300 entries.
//
// When the map is full, the sessions seen least recently go first: a session
// that is still listed must keep its scope, or it would be scoped anew under
// whatever account is current and could show up under the wrong account.
// The order of last sighting is kept beside the map, under
// "agentTaskScopesSeen" (least recently seen first); entries missing from it
// count as seen before all others.
class TaskScopes {
public:
    static constexpr qsizetype capacity = 300;
    // The scope of a session first seen while its agent had no account.
    static inline const QString noAccount = QStringLiteral("?");

    // Reads both values; a value of another form reads as empty.
    static TaskScopes load(const Defaults& defaults);
    // The scope of one session key, as stored in `defaults`.
    static std::optional<QString> stored(const Defaults& defaults, const QString& sessionKey);

    std::optional<QString> scope(const QString& sessionKey) const;
    // Adds a scope for a session that has none.
    void add(const QString& sessionKey, const QString& scope);
    // Gives a session first seen while no account was known ("?") the scope
    // of the account known now; other scopes stay. True when it changed.
    bool adopt(const QString& sessionKey, const QString& scope);
    // Marks a session as seen just now.
    void touch(const QString& sessionKey);

    // Trims to the capacity and writes both values back.
    void save(Defaults& defaults);

    const QHash<QString, QString>& entries() const { return m_entries; }

private:
    void trim();

    QHash<QString, QString> m_entries;
    QStringList m_seen;  // least recently seen first
};

}  // namespace kelto
