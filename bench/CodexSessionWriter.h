#pragma once

#include "SessionPlan.h"

#include <QString>

namespace kelto {

// Writes one Codex session ("rollout") file as the agent appends it: the
// session's identity first, then turns of task events, the person's
// messages, reasoning, tool calls with their output, the agent's answers and
// token counts with the account's rate limits. The rate limits follow one
// schedule for the whole corpus (a five-hour and a weekly window, each
// filling up until it starts afresh), so every file agrees with the others
// about the account's state at any moment.
class CodexSessionWriter {
public:
    explicit CodexSessionWriter(quint64 corpusSeed);

    // Empty on success, else what failed.
    QString write(const SessionPlan& plan) const;

private:
    quint64 m_corpusSeed;
};

}  // namespace kelto
