#pragma once

#include "core/JsonLineParser.h"
#include "model/archives/ArchiveMessage.h"
#include "model/archives/ArchiveSession.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

class SessionFileIndex;

// Codex's session files turned into sessions and transcripts. Codex writes
// one JSON Lines file per session at any depth below ~/.codex/sessions and
// keeps the sessions' names in ~/.codex/session_index.jsonl. Nothing here
// writes to those files, nothing throws, and every call blocks on file
// input: run them off the main thread. Safe to call from several threads.
namespace CodexArchive {

// At most `limit` sessions, newest file first; sessions of temporary folders
// are left out.
QList<ArchiveSession> sessions(int limit, const SessionFileIndex& files);

// The session of one file, titled by `names` (session names by id) when it
// holds one for the session. The head of a file is read at most once per
// file and modification date.
std::optional<ArchiveSession> session(const QString& path, const QDateTime& updated,
                                      const QHash<QString, QString>& names);

// The session names of the index by session id; empty without an index.
QHash<QString, QString> threadNames();

// The last `limit` messages of the session's file, oldest first.
QList<ArchiveMessage> transcript(const ArchiveSession& session, int limit);

// Reads `folder` in place of ~/.codex while set.
void setRootOverride(const std::optional<QString>& folder);

// The person's text of a message: the last of its text parts that is not
// empty and begins with neither "<" nor "#" (those are context the tool
// adds), trimmed.
std::optional<QString> userText(const JsonLineParser::Object& payload);

// The one-line text of a function or custom tool call: its name and its
// command, or the first line of its arguments.
QString toolLine(const JsonLineParser::Object& payload);

}  // namespace CodexArchive
}  // namespace kelto
