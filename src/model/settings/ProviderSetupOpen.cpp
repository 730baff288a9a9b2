/*
 * Builds the badge text for the providers page by collecting the enabled built-in agents that wait
 * for the user.
 */
#include "model/settings/ProviderSetupOpen.h"

#include "core/Localization.h"

#include <QStringList>

namespace kelto {

namespace {

bool needsTheUser(AgentAccountState::Kind kind) {
    using enum AgentAccountState::Kind;
    // A kind not listed here raises no badge, so a new one that needs the user must be added.
    return kind == Missing || kind == SignedOut || kind == NeedsPermission;
}

}  // namespace

std::optional<QString> providerSetupOpen(const ProviderRoster& roster,
                                         const QHash<ProviderKind, AgentAccountState>& states) {
    // Handled first, because an empty roster would otherwise pass the loop and look as if nothing
    // were open.
    if (roster.enabled.isEmpty())
        return L("Noch kein Anbieter eingerichtet");
    QStringList open;
    for (const ProviderKind& kind : roster.enabled) {
        if (!ProviderKind::isBuiltIn(kind.rawValue()))
            continue;
        if (needsTheUser(states.value(kind, AgentAccountState::unknown()).kind))
            open << kind.label();
    }
    if (open.isEmpty())
        return std::nullopt;
    return L("%@ braucht noch etwas", open.join(QStringLiteral(", ")));
}

}  // namespace kelto
