#pragma once

#include "core/settings/Setting.h"

namespace kelto::TaskSettings {

// Whether finished tasks are announced; on unless it holds false.
inline constexpr CodedSetting<bool> notify{"agentTasksNotify", OnReset::Keep};
// The tasks already announced (ledger keys), oldest first.
inline constexpr Setting<QStringList> notified{"agentTasksNotified", OnReset::Keep};
// Session key → the account scope its tasks belong to, and the session
// keys in the order they were last seen (the oldest go first).
inline constexpr Setting<QVariantMap> scopes{"agentTaskScopes", OnReset::Keep};
inline constexpr Setting<QStringList> scopesSeen{"agentTaskScopesSeen", OnReset::Keep};

}  // namespace kelto::TaskSettings
