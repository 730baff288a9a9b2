// Saving and removing user-defined providers, and their tokens.
#include "model/providers/ProviderRegistry.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderToken.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace kelto::ProviderRegistry {

namespace {

SaveResult writeFailure(const QString& reason) {
    return {QString(), SaveError{SaveError::Kind::Write, reason}};
}

std::optional<struct stat> entryInfo(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// The file a provider is saved to, or why there is none. Only the file that
// the last reload read this provider from may be replaced, and only while it
// is a regular file: replacing a link would write wherever it points. A new
// provider gets "<id>.json" only while no entry of that name exists, since
// such a file holds something that was not loaded as this provider.
struct Target {
    QString path;
    QString refusal;
};

Target targetFile(const QString& id) {
    const QString recorded = files().value(id);
    if (!recorded.isEmpty()) {
        const std::optional<struct stat> info = entryInfo(recorded);
        if (info && !S_ISREG(info->st_mode))
            return {QString(), L("„%@“ ist keine gewöhnliche Datei.", QFileInfo(recorded).fileName())};
        return {recorded, QString()};
    }
    const QString name = id + QStringLiteral(".json");
    const QString path = folder() + u'/' + name;
    if (entryInfo(path))
        return {QString(), L("Die Datei „%@“ gibt es schon.", name)};
    return {path, QString()};
}

// QFile::moveToTrash (Qt 6.4) moves the file into "files" below the working
// folder when it cannot make the user's Trash; so the Trash is made first,
// and without one the file stays where it is.
bool homeTrashReady() {
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    return AppPaths::ensureFolder(trash + QStringLiteral("/files")) &&
           AppPaths::ensureFolder(trash + QStringLiteral("/info"));
}

bool hasEndpoint(const CustomProvider& provider) {
    return provider.chat && provider.chat->http;
}

}  // namespace

QString newId(const QString& name, const QSet<QString>& taken) {
    const QString folded = Text::fold(name).toLower();
    QStringList runs;
    QString run;
    for (const QChar character : folded) {
        if (character.unicode() < 0x80 && character.isLetterOrNumber()) {
            run.append(character);
        } else if (!run.isEmpty()) {
            runs.append(run);
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs.append(run);
    const QString base = runs.isEmpty() ? QStringLiteral("anbieter") : runs.join(u'-');
    const auto inUse = [&taken](const QString& id) { return taken.contains(id) || ProviderKind::isBuiltIn(id); };
    if (!inUse(base))
        return base;
    for (qint64 suffix = 2;; ++suffix) {
        const QString candidate = base + u'-' + QString::number(suffix);
        if (!inUse(candidate))
            return candidate;
    }
}

SaveResult save(const CustomProvider& provider, const std::optional<QString>& token, SecretStore& secrets) {
    if (Text::trimBlanks(provider.name).isEmpty())
        return {QString(), SaveError{SaveError::Kind::NoName, QString()}};
    if (!isUsableId(provider.id))
        return writeFailure(L("„%@“ taugt nicht als Kennung", provider.id));
    const Target target = targetFile(provider.id);
    if (target.path.isEmpty())
        return writeFailure(target.refusal);

    CustomProvider written = provider;
    const QString trimmedToken = token ? Text::trimBlanksAndNewlines(*token) : QString();
    if (!trimmedToken.isEmpty() && hasEndpoint(written)) {
        if (!ProviderToken::store(secrets, trimmedToken, written.id))
            return {QString(), SaveError{SaveError::Kind::Keychain, QString()}};
        written.chat->http->token.reset();
        written.chat->http->tokenKeychain = true;
    }

    if (!AppPaths::ensureFolder(folder()))
        return writeFailure(L("Der Ordner „%@“ ließ sich nicht anlegen.", folder()));
    const AtomicFile::Result result = AtomicFile::write(target.path, Json::pretty(written.encode()));
    if (!result)
        return writeFailure(result.error);
    reload();
    return {target.path, std::nullopt};
}

void remove(const QString& id, SecretStore& secrets) {
    const QString recorded = files().value(id);
    if (!recorded.isEmpty() && homeTrashReady())
        QFile::moveToTrash(recorded);
    // The token goes only with its document: a file that stayed is loaded
    // again and still needs it.
    if (recorded.isEmpty() || !entryInfo(recorded))
        ProviderToken::remove(secrets, id);
    reload();
}

bool hasPlainToken(const QString& id) {
    const std::optional<CustomProvider> provider = definition(id);
    return provider && hasEndpoint(*provider) && provider->chat->http->token &&
           !provider->chat->http->token->isEmpty();
}

std::optional<SaveError> moveTokenToKeychain(const QString& id, SecretStore& secrets) {
    const std::optional<CustomProvider> provider = definition(id);
    if (!provider || !hasEndpoint(*provider) || !provider->chat->http->token)
        return std::nullopt;
    return save(*provider, provider->chat->http->token, secrets).error;
}

}  // namespace kelto::ProviderRegistry
