#include "model/usage/ProviderUsageReader.h"

#include "core/Localization.h"
#include "core/MainThread.h"
#include "model/usage/ClaudeUsageAPI.h"
#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderRegistry.h"

#include <QThreadPool>

#include <algorithm>

namespace kelto::ProviderUsageReader {

namespace {

// Rounds run here, not on the shared pool: a round may wait seconds on a
// provider's usage command or on another application's window.
QThreadPool& roundPool() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(2);
        return made;
    }();
    return *pool;
}

ProviderStatus customBaseCard(const CustomProvider& definition) {
    ProviderStatus card;
    card.id = definition.id;
    card.label = definition.name;
    const std::optional<ProviderKind> kind = ProviderKind::fromRaw(definition.id);
    card.monogram = kind ? kind->monogram() : definition.name.left(2).toUpper();
    card.accent = ProviderAccent::Neutral;
    card.headline = L("nicht verbunden");
    card.detail = L("keine Nutzung gemeldet");
    return card;
}

}  // namespace

QList<ProviderStatus> custom(const Clock& clock) {
    QList<ProviderStatus> cards;
    for (const CustomProvider& definition : ProviderRegistry::all()) {
        if (!definition.usage)
            continue;
        const ProviderStatus base = customBaseCard(definition);
        const std::optional<QJsonObject> document = ProviderRegistry::usageDocument(*definition.usage);
        if (document && document->value(QStringLiteral("windows")).isArray() &&
            std::all_of(document->value(QStringLiteral("windows")).toArray().begin(),
                        document->value(QStringLiteral("windows")).toArray().end(),
                        [](const QJsonValue& element) { return element.isObject(); }))
            cards.append(usage(*document, base, true, clock));
        else
            cards.append(base);
    }
    return cards;
}

Readers Readers::standard() {
    Readers readers;
    readers.claude = [](const ClaudeUsageAttempt& attempt, qint64 budget) { return ProviderUsageReader::claudeCard(attempt, budget); };
    readers.codex = [] { return ProviderUsageReader::codex(); };
    readers.grok = [] { return ProviderUsageReader::grok(); };
    readers.custom = [] { return ProviderUsageReader::custom(); };
    return readers;
}

QList<ProviderStatus> cards(const ClaudeUsageAttempt& claude, qint64 budget, const Readers& readers) {
    // Read one after another in this order; shown Codex first.
    const std::optional<ProviderStatus> claudeCard = readers.claude(claude, budget);
    const std::optional<ProviderStatus> codexCard = readers.codex();
    const std::optional<ProviderStatus> grokCard = readers.grok();
    const QList<ProviderStatus> customCards = readers.custom();
    QList<ProviderStatus> result;
    for (const std::optional<ProviderStatus>& card : {codexCard, claudeCard, grokCard}) {
        if (card)
            result.append(*card);
    }
    result.append(customCards);
    return result;
}

void read(qint64 budget, QObject* context, std::function<void(const QList<ProviderStatus>&)> done, ClaudeFetch fetch,
          Readers readers) {
    if (!fetch)
        fetch = [](std::function<void(const ClaudeUsageAttempt&)> then) { ClaudeUsageAPI::shared().fetch(std::move(then)); };
    QPointer<QObject> alive(context);
    fetch([alive, budget, done = std::move(done), readers = std::move(readers)](const ClaudeUsageAttempt& attempt) {
        if (!alive)
            return;
        roundPool().start([alive, budget, done, readers, attempt] {
            const QList<ProviderStatus> found = cards(attempt, budget, readers);
            runOnMain(alive.data(), [done, found] { done(found); });
        });
    });
}

}  // namespace kelto::ProviderUsageReader
