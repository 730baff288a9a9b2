#pragma once

#include "model/archives/ArchiveAgent.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kelto {

// Names one coding-agent provider: a built-in one ("claude", "codex",
// "grok") or a loaded user-defined one (its document's id), and answers what
// the program asks about its identity. Members of a user-defined kind follow
// its loaded definition at every call; once the definition is gone they fall
// back to the raw value.
class ProviderKind {
public:
    // Without checking that a provider of that name exists: for raw values
    // known to be valid.
    explicit ProviderKind(QString rawValue) : m_rawValue(std::move(rawValue)) {}

    static ProviderKind claude();
    static ProviderKind codex();
    // The provider whose agent wrote a session archive.
    static ProviderKind of(ArchiveAgent agent);
    static ProviderKind grok();
    // Claude, Codex, Grok.
    static QList<ProviderKind> builtIn();
    static bool isBuiltIn(QStringView rawValue);
    // The built-in kinds, then one per loaded user-defined provider in the
    // registry's order.
    static QList<ProviderKind> allCases();
    // The kind of a built-in raw value or of a loaded definition's id,
    // exactly as written; none for anything else.
    static std::optional<ProviderKind> fromRaw(const QString& rawValue);

    const QString& rawValue() const { return m_rawValue; }
    const QString& id() const { return m_rawValue; }

    QString label() const;
    QString monogram() const;
    // Ids of the provider's own desktop applications, most wanted first.
    QStringList appBundleIDs() const;
    // Whether the provider can have a usage reading at all.
    bool hasAllowance() const;

    bool operator==(const ProviderKind&) const = default;

private:
    QString m_rawValue;
};

inline size_t qHash(const ProviderKind& kind, size_t seed = 0) {
    return qHash(kind.rawValue(), seed);
}

}  // namespace kelto
