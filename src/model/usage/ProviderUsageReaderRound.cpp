/*
 * Runs one round of usage reading: a fetch delivers the Claude attempt, then a pool job calls the
 * reader functions in turn and joins their cards into one list for the callback. The readers are
 * function objects bound to the shared sources and copied into each job. They hold references, not
 * copies, so the sources have to outlive every round still under way.
 */
#include "model/usage/ProviderUsageReader.h"

#include "core/Localization.h"
#include "core/WorkPool.h"
#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderRegistry.h"
#include "model/usage/UsageSources.h"

#include <QJsonArray>
#include <QPointer>

#include <algorithm>

namespace kelto::ProviderUsageReader {

namespace {

// Builds the card that stands by itself when a custom provider has no usable document and that
// otherwise goes to usage() as its base. An id that is no known kind takes its monogram from the
// name, so "example" gives "EX".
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

// Whether the document's "windows" is an array of objects only.
bool holdsWindowList(const QJsonObject& document) {
    const QJsonValue windows = document.value(QStringLiteral("windows"));
    if (!windows.isArray())
        return false;
    const QJsonArray list = windows.toArray();
    // An empty array passes as well, because all_of is true for no elements; such a document still
    // goes to usage().
    return std::all_of(list.begin(), list.end(), [](const QJsonValue& element) { return element.isObject(); });
}

}  // namespace

QList<ProviderStatus> custom(const Clock& clock) {
    QList<ProviderStatus> cards;
    for (const CustomProvider& definition : ProviderRegistry::all()) {
        // A provider without a usage definition gets no card at all, while one whose document
        // cannot be used keeps its base card.
        if (!definition.usage)
            continue;
        const ProviderStatus base = customBaseCard(definition);
        const std::optional<QJsonObject> document = ProviderRegistry::usageDocument(*definition.usage);
        if (document && holdsWindowList(*document))
            cards.append(usage(*document, base, true, clock));
        else
            cards.append(base);
    }
    return cards;
}

Readers Readers::standard(const UsageSources& sources, const ProviderRoster& roster) {
    const Clock& clock = sources.clock;
    const SessionFileIndex& files = sources.sessionFiles;
    ClaudeLinesMemo& claudeLines = sources.claudeLines;
    Readers readers;
    readers.claude = [&clock, &files, &claudeLines](const ClaudeUsageAttempt& attempt, qint64 budget) {
        return ProviderUsageReader::claudeCard(attempt, budget, files, claudeLines, clock);
    };
    readers.codex = [&clock, &files] { return ProviderUsageReader::codex(files, clock); };
    // The roster is consulted once, here, so a later change to it needs new readers. The Grok
    // closure refers to the UsageSources object itself, which must therefore live as long as the
    // readers, not just the services in it.
    if (roster.enabled.contains(ProviderKind::grok()))
        readers.grok = [&sources] { return ProviderUsageReader::grok(sources); };
    else
        readers.grok = [] { return std::optional<ProviderStatus>(); };
    readers.custom = [&clock] { return ProviderUsageReader::custom(clock); };
    return readers;
}

QList<ProviderStatus> cards(const ClaudeUsageAttempt& claude, qint64 budget, const Readers& readers) {
    // Read one after another in this order; shown Codex first.
    const std::optional<ProviderStatus> claudeCard = readers.claude(claude, budget);
    const std::optional<ProviderStatus> codexCard = readers.codex();
    const std::optional<ProviderStatus> grokCard = readers.grok();
    const QList<ProviderStatus> customCards = readers.custom();
    QList<ProviderStatus> result;
    // Readers without a card leave no gap. The custom cards follow in the order of the registry.
    for (const std::optional<ProviderStatus>& card : {codexCard, claudeCard, grokCard}) {
        if (card)
            result.append(*card);
    }
    result.append(customCards);
    return result;
}

void read(qint64 budget, QObject* context, std::function<void(const QList<ProviderStatus>&)> done,
          const ClaudeFetch& fetch, Readers readers, WorkPool& pool) {
    // Turns null if the context is destroyed during the fetch; the round then ends without calling
    // done.
    const QPointer<QObject> alive(context);
    fetch([alive, budget, done = std::move(done), readers = std::move(readers), &pool](
              const ClaudeUsageAttempt& attempt) {
        if (!alive)
            return;
        // The attempt is copied into the job because the callback only has a reference to it. The
        // pool is held by reference and must still exist when the fetch answers.
        pool.run(
            alive.data(), [budget, readers, attempt] { return cards(attempt, budget, readers); }, done);
    });
}

}  // namespace kelto::ProviderUsageReader
