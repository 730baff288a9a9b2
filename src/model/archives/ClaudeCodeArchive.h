#pragma once

#include "core/JsonLineParser.h"
#include "core/SessionMemo.h"
#include "model/archives/ArchiveMessage.h"
#include "model/archives/ArchiveSession.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

class ArchiveRoot;
class SessionFileIndex;

// Claude Code's session files turned into sessions and transcripts. Claude
// Code writes one JSON Lines file per session, `<session id>.jsonl`, into one
// folder per project under ~/.claude/projects. Nothing here writes to those
// files, nothing throws, and every call blocks on file input: run them off
// the main thread. Safe to call from several threads at once.
namespace ClaudeCodeArchive {

// The folder of the project folders, below the home folder (ArchiveRoot).
inline constexpr const char* folderBelowHome = ".claude/projects";

// What was read from each session file, kept by its owner (the program
// has one) between the listings every few seconds.
using Memo = SessionMemo<std::optional<ArchiveSession>>;

// At most `limit` sessions, newest file first. Only files one level below a
// project folder of `root` count; sessions of temporary folders are left
// out. Files read before come from `memo`.
QList<ArchiveSession> sessions(int limit, const SessionFileIndex& files, const ArchiveRoot& root, Memo& memo);

// The session of one file, read at most once per file and modification
// date: asked again under the same date, the result of the first reading
// comes back from `memo` (also when it was none) without opening the file.
std::optional<ArchiveSession> session(const QString& path, const QDateTime& updated, Memo& memo);
// The session of one file, read now.
std::optional<ArchiveSession> readSession(const QString& path, const QDateTime& updated);

// The last `limit` messages of the session's file, oldest first.
QList<ArchiveMessage> transcript(const ArchiveSession& session, int limit);

// Whether a working folder lies in a temporary folder: "/tmp/", "/var/tmp/",
// the process's temporary folder or one of the program's private runtime
// folders. Sessions there are the agents' own short-lived runs (among them
// the program's own login renewals), not the person's work.
bool isInTemporaryFolder(const QString& folder);

// The text of a line's "message": its "content" text, or the text blocks of
// its content joined by line breaks, trimmed; none when empty.
std::optional<QString> messageText(const JsonLineParser::Object& line);

// The one-line text of a "tool_use" block: its name and its most telling
// argument (a command, a file name, a pattern, a description or a URL).
QString toolLine(const JsonLineParser::Object& block);

}  // namespace ClaudeCodeArchive
}  // namespace kelto
