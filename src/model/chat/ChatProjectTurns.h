#pragma once

#include <QString>

namespace kelto {

// At most one agent turn runs in one project folder at a time, across the
// chat and the replies into a session. The key of a claim is the agent's id
// ("claude" or "codex"), ":" and the folder with its symbolic links resolved,
// so a folder written with a trailing slash or reached through a link is the
// same folder. Main thread only.
namespace ChatProjectTurns {

// Claims `folder` for `agent`; false when that agent already has a turn there.
bool begin(const QString& agent, const QString& folder);
void end(const QString& agent, const QString& folder);
bool isRunning(const QString& agent, const QString& folder);
QString key(const QString& agent, const QString& folder);

}  // namespace ChatProjectTurns

}  // namespace kelto
