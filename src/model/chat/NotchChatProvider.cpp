/*
 * Tells which chat providers there are, how they are named and which are switched on, working from
 * the raw id. connected filters allCases, so it keeps that order: the two code agents first, then
 * the registry's definitions that have a chat section.
 */
#include "model/chat/NotchChatProvider.h"

#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderRoster.h"

namespace kelto {

QString NotchChatProvider::label() const {
    const std::optional<ProviderKind> kind = ProviderKind::fromRaw(rawValue);
    return kind ? kind->label() : rawValue;
}

bool NotchChatProvider::isCodeAgent() const {
    return rawValue == QLatin1String("claude") || rawValue == QLatin1String("codex");
}

QList<NotchChatProvider> NotchChatProvider::allCases() {
    QList<NotchChatProvider> providers{{QStringLiteral("claude")}, {QStringLiteral("codex")}};
    for (const CustomProvider& definition : ProviderRegistry::all()) {
        if (definition.chat)
            providers.append({definition.id});
    }
    return providers;
}

QList<NotchChatProvider> NotchChatProvider::connected(const ProviderRoster& roster) {
    QList<NotchChatProvider> connected;
    for (const NotchChatProvider& provider : allCases()) {
        // Because of this fallback, a chat provider whose id names no kind is listed exactly while
        // Claude is enabled.
        const ProviderKind kind = ProviderKind::fromRaw(provider.rawValue).value_or(ProviderKind::claude());
        if (roster.enabled.contains(kind))
            connected.append(provider);
    }
    return connected;
}

}  // namespace kelto
