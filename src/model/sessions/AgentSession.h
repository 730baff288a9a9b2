#pragma once

#include <QString>

#include <optional>

namespace kelto {

// One running Claude Code or Codex process of the user, as one scan saw it.
struct AgentSession {
    qint32 id = 0;                  // the process id
    QString agent;                  // "Claude" or "Codex"
    QString folder;                 // working folder; empty when unreadable
    std::optional<QString> tty;     // controlling terminal, such as "pts/3"
    QString host;                   // the hosting application's name, or "Terminal"
    std::optional<qint32> hostPID;  // the hosting application's process
    std::optional<QString> hostBundle;  // its desktop-file id
    QString runtime;                // how long it has run, as shown
    double cpu = 0;                 // percent of one core since the previous scan
    std::optional<double> logAge;   // seconds since its newest transcript changed (Claude only)
    bool busy = false;
    double startedAt = 0;           // start, in seconds since 1970

    // The last component of the folder, or "Ohne Projekt" for none and for
    // throw-away workspaces.
    QString project() const;

    // Compares only what a view of the list shows: id, folder, host, run
    // time, busy and start. Processor use and transcript age change on every
    // scan and would otherwise redraw the list each time.
    bool operator==(const AgentSession& other) const;
};

}  // namespace kelto
