#pragma once

#include "model/archives/ArchiveAgent.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace kelto {

// One session of a coding agent as its session file shows it.
struct ArchiveSession {
    ArchiveAgent agent = ArchiveAgent::Claude;
    QString id;      // Claude Code: the file name without ".jsonl"
    QString file;    // the session file's path
    QString folder;  // the working folder the agent recorded
    QString title;
    QDateTime updated;     // the file's modification date when it was read
    bool fromApp = false;  // started from the agent's desktop application

    bool operator==(const ArchiveSession&) const = default;

    // The agent's raw value, ":" and the id: unique across both agents.
    QString workspaceId() const { return toRaw(agent) + u':' + id; }
};

}  // namespace kelto

Q_DECLARE_METATYPE(kelto::ArchiveSession)
