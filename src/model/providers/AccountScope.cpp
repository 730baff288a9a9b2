/*
 * Turns account identities into fingerprints and uses the one bound to an agent to build setting
 * keys. A lookup runs from scopedKey through stored to storedBindings and caches nothing on the
 * way. adopt instead takes its fingerprint from the caller, so it doesn't depend on the binding
 * having been stored first.
 */
#include "model/providers/AccountScope.h"

#include "core/BoundedRead.h"
#include "core/Defaults.h"
#include "core/Json.h"
#include "core/Text.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/ProviderSettings.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace kelto::AccountScope {

namespace {
// Codex's login file holds a few tokens.
constexpr qint64 authFileLimit = 1024 * 1024;
}  // namespace

std::optional<QString> fingerprint(const std::optional<QString>& identity) {
    if (!identity)
        return std::nullopt;
    // Normalised before hashing, so " Ann@x" and "ann@x" share one fingerprint and thus one set of
    // data.
    const QString normalised = Text::trimBlanksAndNewlines(*identity).toLower();
    if (normalised.isEmpty())
        return std::nullopt;
    const QByteArray digest = QCryptographicHash::hash(normalised.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(4).toHex());
}

std::optional<QVariantMap> storedBindings(const Defaults& defaults) {
    const auto map = ProviderSettings::accountFingerprints.value(defaults);
    if (!map)
        return std::nullopt;
    // A single value that is not text voids the whole map: every agent then counts as unbound and
    // scopedKey returns bare keys.
    for (const QVariant& value : *map) {
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
    }
    return map;
}

std::optional<QString> stored(const QString& agent, const Defaults& defaults) {
    const auto map = storedBindings(defaults);
    if (!map || !map->contains(agent))
        return std::nullopt;
    return map->value(agent).toString();
}

QString scopedKey(const QString& key, const QString& agent, const Defaults& defaults) {
    const std::optional<QString> account = stored(agent, defaults);
    // "unknown" is a scope like any other here: key "k" becomes "k.unknown", not "k".
    return account ? key + QLatin1Char('.') + *account : key;
}

void adopt(const QString& agent, const QString& fingerprint, Defaults& defaults) {
    // Unscoped data stays where it is until a real fingerprint can claim it.
    if (fingerprint == QLatin1String(unknownFingerprint))
        return;
    const SettingFamilyKey* const families[] = {&ChatSettings::lines, &ChatSettings::session, &ChatSettings::model};
    // For agent "codex" and fingerprint "1a2b3c4d", each family's entry "codex" moves to
    // "codex.1a2b3c4d".
    for (const SettingFamilyKey* family : families)
        family->move(defaults, agent, agent % u'.' % fingerprint);
    if (agent == QLatin1String("claude"))
        ProviderSettings::claudeUsageReading.moveToScope(defaults, fingerprint);
}

std::optional<QString> codexIdentity(const QString& authFile) {
    const std::optional<QByteArray> content = BoundedRead::regularFile(authFile, authFileLimit);
    if (!content)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*content);
    if (!document.isObject())
        return std::nullopt;
    const auto tokens = Json::object(document.object(), QStringLiteral("tokens"));
    if (!tokens)
        return std::nullopt;
    const auto accountId = Json::text(*tokens, QStringLiteral("account_id"));
    // An empty id would leave the bare prefix, which hashes to one valid fingerprint shared by all
    // such logins.
    if (!accountId || accountId->isEmpty())
        return std::nullopt;
    return QString(QLatin1String("codex:") % *accountId);
}

}  // namespace kelto::AccountScope
