/*
 * Uses stored flags to tell a first launch from a later one, and picks an agent's sign-in route
 * from its account state.
 */
#include "model/shell/Onboarding.h"

#include "core/Defaults.h"
#include "core/settings/ShellSettings.h"
#include "model/providers/AgentAccounts.h"

namespace kelto::Onboarding {

bool firstLaunch(Defaults& defaults) {
    if (!ShellSettings::launchedBefore.value(defaults)) {
        ShellSettings::launchedBefore.set(defaults, true);
        ShellSettings::onboardingStarted.set(defaults, true);
        return true;
    }
    // This flag is set on the first launch, so users who began with the onboarding stop here and
    // are not marked as done.
    if (ShellSettings::onboardingStarted.value(defaults))
        return false;
    // Tests for presence, not value: a stored false is kept too.
    if (ShellSettings::onboardingDone.isStored(defaults))
        return false;
    ShellSettings::onboardingDone.set(defaults, true);
    return false;
}

void signIn(AgentAccounts& accounts, const ProviderKind& kind) {
    using State = AgentAccountState::Kind;
    const std::optional<AgentAccountState> state = accounts.state(kind);
    if ((state && state->kind == State::SigningIn) || accounts.hasLogin(kind))
        return;
    // Checked before the login command, so a missing tool is installed even when it has such a
    // command.
    if (state && state->kind == State::Missing)
        accounts.install(kind);
    else if (AgentAccounts::loginCommand(kind))
        accounts.openInTerminal(kind);
    else
        accounts.signIn(kind);
}

}  // namespace kelto::Onboarding
