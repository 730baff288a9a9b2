#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kelto::AccountScope {

// The binding map in memory (agent id → fingerprint), and the rule by which
// an observed sign-in changes it.
struct Bindings {
    // What one update did.
    struct Change {
        enum class Kind {
            None,      // nothing to report
            Adopted,   // the agent's first real fingerprint (`to`); before: no entry or "unknown"
            Switched,  // a real fingerprint (`from`) became another value (`to`, maybe "unknown")
        };
        Kind kind = Kind::None;
        QString from;
        QString to;

        static Change none() { return {}; }
        static Change adopted(const QString& fingerprint) { return {Kind::Adopted, {}, fingerprint}; }
        static Change switched(const QString& from, const QString& to) { return {Kind::Switched, from, to}; }
        bool operator==(const Change&) const = default;
    };

    QHash<QString, QString> fingerprints;

    static Bindings fromMap(const QVariantMap& map);
    QVariantMap toMap() const;

    // Records what a check found. A signed-out agent keeps its entry; a
    // signed-in one gets the fingerprint of `identity`, or "unknown" when it
    // has none.
    Change update(const QString& agent, const std::optional<QString>& identity, bool signedIn);
};

}  // namespace kelto::AccountScope
