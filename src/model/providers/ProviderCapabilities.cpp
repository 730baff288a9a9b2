/*
 * Answers for the built-in kinds before looking up a definition, so a definition that uses one of
 * their ids cannot change what they offer.
 */
#include "model/providers/ProviderCapabilities.h"

#include "model/providers/ProviderRegistry.h"

namespace kelto {

ProviderCapabilities ProviderCapabilities::of(const ProviderKind& kind) {
    if (kind == ProviderKind::claude() || kind == ProviderKind::codex())
        return {.canSignIn = true, .hasUsage = true, .canChat = true, .hasSessions = true};
    if (kind == ProviderKind::grok())
        return {.hasUsage = true};
    const std::optional<CustomProvider> definition = ProviderRegistry::definition(kind.rawValue());
    if (!definition)
        return {};
    // Presence alone decides: an empty "usage" object still counts as usage.
    return {.hasUsage = definition->usage.has_value(), .canChat = definition->chat.has_value()};
}

}  // namespace kelto
