#pragma once

#include <QSet>
#include <QString>

namespace kelto {

// At most one agent turn runs in one project folder at a time, across the
// chat and the replies into a session, which share one of these. The key of
// a claim is the agent's id ("claude" or "codex"), ":" and the folder with
// its symbolic links resolved, so a folder written with a trailing slash or
// reached through a link is the same folder. Main thread only.
class ChatProjectTurns {
public:
    // Claims `folder` for `agent`; false when that agent already has a turn there.
    bool begin(const QString& agent, const QString& folder);
    void end(const QString& agent, const QString& folder);
    bool isRunning(const QString& agent, const QString& folder) const;
    static QString key(const QString& agent, const QString& folder);

private:
    QSet<QString> m_claims;
};

}  // namespace kelto
