/*
 * Builds the option lists of the chat from a provider id and the Codex model cache. models and
 * efforts both start from standardChoice and append to it, so their lists are never empty and the
 * default stays first. efforts takes its ids from effortIds and their text from effortLabel. The
 * cache and the configured model come in as arguments; no file is read here.
 */
#include "model/chat/ChatChoices.h"

#include "core/Localization.h"

#include <algorithm>

namespace kelto::ChatChoices {

namespace {

ChatChoice standardChoice() {
    return {QString(), L("Standard")};
}

// Gives the ids without the default entry, which efforts puts in front; an empty list therefore
// leaves the default alone.
QStringList effortIds(const NotchChatProvider& provider, const QString& storedModel,
                      const QList<CodexModel>& codexModels, const QString& codexConfigured) {
    if (provider.rawValue == QLatin1String("claude"))
        return {QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high"), QStringLiteral("xhigh"),
                QStringLiteral("max")};
    if (provider.rawValue != QLatin1String("codex"))
        return {};
    // A stored model hides the configured one. With "" stored and "m1" configured, the levels of
    // "m1" are offered; with "m2" stored, those of "m2".
    const QString model = storedModel.isEmpty() ? codexConfigured : storedModel;
    // The slug must match exactly; a longer or shorter form of the name counts as unknown and gets
    // the three fallback efforts.
    const auto entry = std::ranges::find(codexModels, model, &CodexModel::slug);
    if (entry == codexModels.end())
        return {QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high")};
    return entry->levels;
}

}  // namespace

QList<ChatChoice> models(const NotchChatProvider& provider, const QList<CodexModel>& codexModels) {
    QList<ChatChoice> choices{standardChoice()};
    if (provider.rawValue == QLatin1String("claude")) {
        // Model names, shown as they stand in every language.
        choices.append({{QStringLiteral("fable"), QStringLiteral("Fable")},
                        {QStringLiteral("opus"), QStringLiteral("Opus")},
                        {QStringLiteral("sonnet"), QStringLiteral("Sonnet")},
                        {QStringLiteral("haiku"), QStringLiteral("Haiku")}});
    } else if (provider.rawValue == QLatin1String("codex")) {
        // The cache's order is kept, and entries are neither filtered nor merged.
        for (const CodexModel& model : codexModels)
            choices.append({model.slug, model.name});
    }
    return choices;
}

QList<ChatChoice> efforts(const NotchChatProvider& provider, const QString& storedModel,
                          const QList<CodexModel>& codexModels, const QString& codexConfigured) {
    QList<ChatChoice> choices{standardChoice()};
    for (const QString& effort : effortIds(provider, storedModel, codexModels, codexConfigured))
        choices.append({effort, effortLabel(effort)});
    return choices;
}

QString effortLabel(const QString& effort) {
    if (effort == QLatin1String("low"))
        return L("Niedrig");
    if (effort == QLatin1String("medium"))
        return L("Mittel");
    if (effort == QLatin1String("high"))
        return L("Hoch");
    if (effort == QLatin1String("xhigh"))
        return L("Sehr hoch");
    if (effort == QLatin1String("max"))
        return L("Maximal");
    // This id and "minimal" are in none of the fixed lists above, but the levels of a cache entry
    // may bring them in.
    if (effort == QLatin1String("ultra"))
        return L("Ultra");
    if (effort == QLatin1String("minimal"))
        return L("Minimal");
    return effort;
}

}  // namespace kelto::ChatChoices
