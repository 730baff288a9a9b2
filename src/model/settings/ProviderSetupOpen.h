#pragma once

#include "model/providers/AgentAccountState.h"
#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderRoster.h"

#include <QHash>
#include <QString>

#include <optional>

namespace kelto {

// What still keeps the enabled providers from working, as the attention
// badge of the providers page in the settings sidebar says it: "no provider
// set up yet" with none enabled, else the names of the enabled built-in
// agents whose tool is missing, who are signed out or who need a permission,
// in roster order. None when nothing is open. An agent without an entry in
// `states` counts as unknown, which is not open, as are signed in and
// signing in; user-defined providers never count.
std::optional<QString> providerSetupOpen(const ProviderRoster& roster,
                                         const QHash<ProviderKind, AgentAccountState>& states);

}  // namespace kelto
