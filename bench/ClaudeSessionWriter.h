#pragma once

#include "SessionPlan.h"

#include <QString>

namespace kelto {

// Writes one Claude Code session file as the agent appends it: turns of a
// person's prompt, assistant lines with text, tool calls and token usage,
// tool results (some of them tens of kilobytes), now and then a sub-agent's
// lines, a system notice, a recorded limit, summaries at the start of a
// resumed session and the title the person gave it.
class ClaudeSessionWriter {
public:
    // `nowMs`: the corpus's present; a limit recorded as used up always
    // starts afresh before it, so a generated corpus never reads as blocked.
    explicit ClaudeSessionWriter(qint64 nowMs);

    // Empty on success, else what failed.
    QString write(const SessionPlan& plan) const;

private:
    qint64 m_nowMs;
};

}  // namespace kelto
