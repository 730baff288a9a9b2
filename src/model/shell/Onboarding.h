#pragma once

namespace kelto {

class AgentAccounts;
class Defaults;
class ProviderKind;

namespace Onboarding {

// The first-launch bookkeeping, run once per launch: records a very first
// launch ("keltoLaunchedBefore" and "keltoOnboardingStarted" become true)
// and answers whether this is one. A user from before the onboarding existed
// gets "keltoOnboardingDone" so the onboarding is not forced on them.
bool firstLaunch(Defaults& defaults);

// Signs an agent in from the onboarding: opens the install page of a tool
// that is missing; runs Claude Code's or Codex's own login command in the
// user's terminal and watches the account; asks for Grok's permission.
// Nothing while a sign-in of the agent runs.
void signIn(AgentAccounts& accounts, const ProviderKind& kind);

}  // namespace Onboarding
}  // namespace kelto
