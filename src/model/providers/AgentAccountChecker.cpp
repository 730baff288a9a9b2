/*
 * Picks the status check that fits an agent's kind. Claude Code and Codex results are passed on
 * unchanged, while Grok's state is worked out here, first from the application's presence, then
 * from the accessibility permission.
 */
#include "model/providers/AgentAccountChecker.h"

#include "model/providers/ClaudeCode.h"
#include "model/providers/Codex.h"
#include "platform/Accessibility.h"
#include "platform/AppDirectory.h"
#include "platform/RunningApplications.h"

namespace kelto {

AgentAccountChecked AgentAccountChecker::check(const ProviderKind& kind) const {
    if (kind == ProviderKind::claude())
        return ClaudeCode::checkAccount();
    if (kind == ProviderKind::codex())
        return Codex::checkAccount();
    if (kind == ProviderKind::grok())
        return checkGrok();
    return {AgentAccountState::unknown(), std::nullopt};
}

AgentAccountChecked AgentAccountChecker::checkGrok() const {
    const QString appId = QString::fromLatin1(grokAppId);
    // Running processes are asked for only when the application is not listed as installed.
    const bool present = m_apps.isInstalled(appId) || !m_running.processIds(appId).isEmpty();
    if (!present)
        return {AgentAccountState::missing(), std::nullopt};
    // Signed in without an identity: Bindings::update records such an agent as "unknown".
    if (m_accessibility.isTrusted())
        return {AgentAccountState::signedIn(), std::nullopt};
    return {AgentAccountState::needsPermission(), std::nullopt};
}

}  // namespace kelto
