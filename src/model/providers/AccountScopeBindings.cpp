/*
 * Converts the binding map from and to its stored form and works out what an observed sign-in
 * means for it. update changes memory only; the new entry lasts only if the caller writes toMap()
 * out.
 */
#include "model/providers/AccountScopeBindings.h"

#include "model/providers/AccountScope.h"

namespace kelto::AccountScope {

Bindings Bindings::fromMap(const QVariantMap& map) {
    Bindings bindings;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        bindings.fingerprints.insert(it.key(), it.value().toString());
    return bindings;
}

QVariantMap Bindings::toMap() const {
    QVariantMap map;
    for (auto it = fingerprints.cbegin(); it != fingerprints.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

Bindings::Change Bindings::update(const QString& agent, const std::optional<QString>& identity, bool signedIn) {
    // As the entry stays, signing back in to the same account later reports no change.
    if (!signedIn)
        return Change::none();
    const QString unknown = QString::fromLatin1(unknownFingerprint);
    const QString next = fingerprint(identity).value_or(unknown);
    const auto previous = fingerprints.constFind(agent);
    const bool hadEntry = previous != fingerprints.cend();
    // Copied out because the insert below overwrites the value the iterator points to.
    const QString old = hadEntry ? *previous : QString();
    if (hadEntry && old == next)
        return Change::none();
    fingerprints.insert(agent, next);
    // A first entry of "unknown" is recorded but not reported; only losing a real fingerprint
    // counts as a switch.
    if (next == unknown)
        return hadEntry && old != unknown ? Change::switched(old, next) : Change::none();
    if (!hadEntry || old == unknown)
        return Change::adopted(next);
    return Change::switched(old, next);
}

}  // namespace kelto::AccountScope
