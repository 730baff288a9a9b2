/*
 * Remembers under which account each session was first seen, in a map of entries and a list of
 * their keys ordered by last sighting. load() reads both from the defaults, the caller changes the
 * object with touch(), adopt() and add(), and nothing is kept until save() trims and writes both
 * back. A key in m_seen also has an entry and stands in the list once; touch() and trim() rely on
 * this.
 */
#include "model/tasks/TaskScopes.h"

#include "core/Defaults.h"
#include "core/settings/TaskSettings.h"

#include <QSet>

namespace kelto {

namespace {
QHash<QString, QString> textEntries(const Defaults& defaults) {
    const std::optional<QVariantMap> map = TaskSettings::scopes.value(defaults);
    QHash<QString, QString> entries;
    if (!map)
        return entries;
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        // One value that is not text discards the whole map, not just that entry.
        if (it.value().typeId() != QMetaType::QString)
            return {};
        entries.insert(it.key(), it.value().toString());
    }
    return entries;
}
}  // namespace

TaskScopes TaskScopes::load(const Defaults& defaults) {
    TaskScopes scopes;
    scopes.m_entries = textEntries(defaults);
    // Only keys of the map count, each once, in its latest place.
    const QStringList seen = TaskSettings::scopesSeen.value(defaults).value_or(QStringList());
    QSet<QString> placed;
    // Walking backwards keeps the last place of a repeated key: with entries a and b, [a, b, a, x]
    // becomes [b, a].
    for (auto it = seen.crbegin(); it != seen.crend(); ++it) {
        if (scopes.m_entries.contains(*it) && !placed.contains(*it)) {
            placed.insert(*it);
            scopes.m_seen.prepend(*it);
        }
    }
    return scopes;
}

std::optional<QString> TaskScopes::stored(const Defaults& defaults, const QString& sessionKey) {
    return load(defaults).scope(sessionKey);
}

std::optional<QString> TaskScopes::scope(const QString& sessionKey) const {
    const auto found = m_entries.constFind(sessionKey);
    if (found == m_entries.constEnd())
        return std::nullopt;
    return *found;
}

void TaskScopes::add(const QString& sessionKey, const QString& scope) {
    if (m_entries.contains(sessionKey))
        return;
    m_entries.insert(sessionKey, scope);
    // Must follow the insert, because touch() ignores keys without an entry.
    touch(sessionKey);
}

bool TaskScopes::adopt(const QString& sessionKey, const QString& scope) {
    const auto found = m_entries.find(sessionKey);
    if (found == m_entries.end() || *found != noAccount || scope == noAccount)
        return false;
    *found = scope;
    return true;
}

void TaskScopes::touch(const QString& sessionKey) {
    if (!m_entries.contains(sessionKey))
        return;
    m_seen.removeOne(sessionKey);
    m_seen.append(sessionKey);
}

void TaskScopes::trim() {
    if (m_entries.size() <= capacity)
        return;
    // Entries without a sighting go first, in key order so the choice is stable.
    QStringList unseen;
    const QSet<QString> seen(m_seen.cbegin(), m_seen.cend());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!seen.contains(it.key()))
            unseen << it.key();
    }
    unseen.sort();
    const QStringList order = unseen + m_seen;
    // The order holds every key once, so it cannot run out. Were the capacity 3, entries a to e
    // with m_seen [c, a, d, b] would lose e, then c; the loop below then drops c from m_seen.
    for (qsizetype i = 0; m_entries.size() > capacity; ++i)
        m_entries.remove(order.at(i));
    while (m_seen.size() > m_entries.size())
        m_seen.removeFirst();
}

void TaskScopes::save(Defaults& defaults) {
    trim();
    QVariantMap map;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        map.insert(it.key(), it.value());
    TaskSettings::scopes.set(defaults, map);
    TaskSettings::scopesSeen.set(defaults, m_seen);
}

}  // namespace kelto
