#pragma once

#include "model/sessions/AgentSession.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class ProcessTable;

class SessionFileIndex;

// The rules by which running processes become agent sessions.
namespace AgentSessionRules {

// "Claude" for a process named "claude", "Codex" for one named "codex", and
// "Claude" for a process named like a version ("2.1.3") whose program is the
// file of that name in ~/.local/share/claude/versions (the native install).
// Names are compared exactly; every other process is no agent.
std::optional<QString> agentName(QStringView processName, const QString& executablePath,
                                 const QString& homeDirectory);

// Whether a process name looks like a version: three non-empty groups of
// digits separated by dots. Only such processes need their program read.
bool isVersionName(QStringView processName);

// The agent a process of the table runs, by the rules above; its program is
// read only when its name asks for it.
std::optional<QString> agentOf(const ProcessTable& processes, qint32 pid, QStringView processName,
                               const QString& homeDirectory);

// How long a process has run, as shown: "gerade" under a minute, then
// minutes ("12 min"), hours with minutes ("3:05 h"), or days ("2 T").
QString runtimeText(qint64 startSeconds, qint64 nowSeconds);

// The folder under ~/.claude/projects where Claude Code keeps the
// transcripts of a working folder: every character that is not a letter or
// a digit becomes "-".
QString projectDirectoryName(const QString& folder);

// Seconds since the newest transcript ("*.jsonl") of the working folder
// changed, read from `projectsRoot` through `files`; none when there is none
// to read.
std::optional<double> transcriptAge(const QString& folder, const QString& projectsRoot, const QDateTime& now,
                                    const SessionFileIndex& files);

// Later start first; equal starts by higher process id first.
void sortNewestFirst(QList<AgentSession>& sessions);

}  // namespace AgentSessionRules
}  // namespace kelto
