#pragma once

#include "model/usage/ClaudeUsageReading.h"

#include <QString>

#include <optional>

namespace kelto {

// The outcome of the Claude usage reader's latest attempt, as a usage round
// takes it: the reading to show (fresh or remembered), the problem to show
// instead, and whether Claude Code must be signed in again.
struct ClaudeUsageAttempt {
    std::optional<ClaudeUsageReading> reading;
    std::optional<QString> problem;
    bool signedOut = false;
};

}  // namespace kelto
