#include "model/usage/ProviderUsageReader.h"

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Dates.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "model/providers/AgentAccountChecker.h"
#include "model/providers/ProviderRegistry.h"
#include "model/usage/GrokBotScreen.h"
#include "model/usage/UsageSources.h"
#include "platform/Accessibility.h"
#include "platform/AppDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace kelto::ProviderUsageReader {

namespace {

// A usage document holds a few windows.
constexpr qint64 usageDocumentLimit = 1024 * 1024;

ProviderStatus baseGrokCard() {
    ProviderStatus card;
    card.id = QStringLiteral("grok");
    card.label = QStringLiteral("Grok");
    card.monogram = QStringLiteral("GK");
    card.accent = ProviderAccent::Grok;
    card.headline = QStringLiteral("—");
    card.detail = L("noch keine Nutzung gelesen");
    return card;
}

ProviderStatus noAccessCard() {
    ProviderStatus card = baseGrokCard();
    card.headline = L("freigeben");
    card.detail = L("Bedienungshilfen für kelto fehlen");
    card.signIn = true;
    return card;
}

ProviderStatus cacheUnreadableCard() {
    ProviderStatus card = baseGrokCard();
    card.headline = L("nicht verbunden");
    return card;
}

// Beside the providers folder, in the program's application folder.
QString cachePath() {
    return QFileInfo(ProviderRegistry::folder()).absolutePath() + QStringLiteral("/grok-usage.json");
}

// Where a companion tool may leave a reading before the program has one.
QString queuedDocumentPath() {
    return QDir::homePath() + QStringLiteral("/.morvik/grok-queue/usage.json");
}

// The first reading may come from the queue; once there is a cache the queue
// is not looked at again.
void seedCache() {
    const QString cache = cachePath();
    const QString queued = queuedDocumentPath();
    if (QFileInfo::exists(cache) || !QFileInfo::exists(queued))
        return;
    if (const std::optional<QByteArray> reading = BoundedRead::regularFile(queued, usageDocumentLimit))
        AtomicFile::write(cache, *reading, AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create);
}

// A failed write leaves the previous cache as it was.
void writeCache(double percent, const Clock& clock) {
    const QJsonObject window{{QStringLiteral("label"), QStringLiteral("Woche")},
                             {QStringLiteral("used_percent"), percent}};
    const QJsonObject document{{QStringLiteral("updated_at"), Dates::formatUtc(clock.now())},
                               {QStringLiteral("source"), QStringLiteral("Grok Bot app")},
                               {QStringLiteral("windows"), QJsonArray{window}}};
    AtomicFile::write(cachePath(), Json::compact(document), AtomicFile::ownerReadWrite(),
                      AtomicFile::Folders::Create);
}

// The cache as a usage document: an object whose "windows" is an array of objects.
std::optional<QJsonObject> cachedDocument() {
    const std::optional<QByteArray> cache = BoundedRead::regularFile(cachePath(), usageDocumentLimit);
    if (!cache)
        return std::nullopt;
    const QJsonDocument parsed = QJsonDocument::fromJson(*cache);
    if (!parsed.isObject())
        return std::nullopt;
    const std::optional<QJsonArray> windows = Json::array(parsed.object(), QStringLiteral("windows"));
    if (!windows || !std::all_of(windows->begin(), windows->end(), [](const QJsonValue& v) { return v.isObject(); }))
        return std::nullopt;
    return parsed.object();
}

}  // namespace

std::optional<ProviderStatus> grok(const UsageSources& sources) {
    const Clock& clock = sources.clock;
    const bool installed = sources.apps.isInstalled(QString::fromLatin1(AgentAccountChecker::grokAppId));
    if (installed && !sources.accessibility.isTrusted())
        return noAccessCard();
    seedCache();
    if (const std::optional<double> percent = GrokBotScreen::weeklyPercent(sources))
        writeCache(*percent, clock);
    if (!installed && !QFileInfo::exists(cachePath()))
        return std::nullopt;
    if (const std::optional<QJsonObject> document = cachedDocument())
        return usage(*document, baseGrokCard(), true, clock);
    return cacheUnreadableCard();
}

}  // namespace kelto::ProviderUsageReader
