#pragma once

#include "model/providers/AgentAccountState.h"

#include <QString>

#include <optional>

namespace kelto {

// The result of one status check: the state, and the account identity from
// which the account's fingerprint is made (none when it is not known).
struct AgentAccountChecked {
    AgentAccountState state;
    std::optional<QString> identity;

    bool operator==(const AgentAccountChecked&) const = default;
};

}  // namespace kelto
