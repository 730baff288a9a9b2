#pragma once

#include "model/sessions/AgentSession.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>


namespace kelto {

class AppDirectory;
class ProcessTable;
class SessionFileIndex;

// Finds the user's running Claude Code and Codex processes in the process
// table and reads what the session list shows of each. Processes of other
// users are never looked at. Everything unreadable degrades to an empty or
// absent value; nothing fails.
//
// Keeps the processor time of the previous scan to measure the use since
// then, so one scanner must not run two scans at once. Blocks on the process
// table and the transcript folders: run it off the main thread.
class AgentProcessScanner {
public:
    // What the scan needs from the caller's side, taken once per scan.
    struct Context {
        QDateTime now;            // wall time: run times and transcript ages
        double monotonic = 0;     // seconds of a steady clock: processor use
        QString homeDirectory;    // where the native Claude Code lives
        QString claudeProjects;   // where Claude Code keeps its transcripts
    };

    // All must outlive the scanner and answer from any thread.
    AgentProcessScanner(const ProcessTable& processes, const AppDirectory& applications,
                        const SessionFileIndex& sessionFiles);

    // The agent sessions, newest first, `busy` false.
    QList<AgentSession> scan(const Context& context);

private:
    struct CpuReading {
        quint64 nanoseconds = 0;
        double at = 0;
    };
    struct Host {
        QString name;
        qint32 pid = 0;
        QString desktopId;
    };

    std::optional<Host> hostApplication(qint32 parent) const;

    const ProcessTable& m_processes;
    const AppDirectory& m_applications;
    const SessionFileIndex& m_sessionFiles;
    QHash<qint32, CpuReading> m_cpuBefore;
};

}  // namespace kelto
