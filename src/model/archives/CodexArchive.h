#pragma once

#include "core/JsonLineParser.h"
#include "core/SessionMemo.h"
#include "model/archives/ArchiveMessage.h"
#include "model/archives/ArchiveSession.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

class ArchiveRoot;
class SessionFileIndex;

// Codex's session files turned into sessions and transcripts. Codex writes
// one JSON Lines file per session at any depth below ~/.codex/sessions and
// keeps the sessions' names in ~/.codex/session_index.jsonl. Nothing here
// writes to those files, nothing throws, and every call blocks on file
// input: run them off the main thread. Safe to call from several threads.
namespace CodexArchive {

// The folder of the sessions and their index, below the home folder (ArchiveRoot).
inline constexpr const char* folderBelowHome = ".codex";

// What a session file's head says. The title is not part of it: the index
// that names sessions changes without their files changing.
struct Head {
    QString id;
    QString folder;
    bool fromApp = false;
    std::optional<QString> firstRequest;
};

// What was read from the session files and the index of their names, kept
// by its owner (the program has one) between the listings every few seconds.
struct Memo {
    SessionMemo<std::optional<Head>> heads;
    SessionMemo<QHash<QString, QString>, FileStamp> names;
};

// At most `limit` sessions of `root`, newest file first; sessions of
// temporary folders are left out. Files read before come from `memo`.
QList<ArchiveSession> sessions(int limit, const SessionFileIndex& files, const ArchiveRoot& root, Memo& memo);

// The session of one file, titled by `names` (session names by id) when it
// holds one for the session. The head of a file is read at most once per
// file and modification date, remembered in `memo`.
std::optional<ArchiveSession> session(const QString& path, const QDateTime& updated,
                                      const QHash<QString, QString>& names, Memo& memo);

// The session names of the index of `root` by session id; empty without an
// index. The index is parsed again only when it changed since `memo` saw it.
QHash<QString, QString> threadNames(const ArchiveRoot& root, Memo& memo);

// The last `limit` messages of the session's file, oldest first.
QList<ArchiveMessage> transcript(const ArchiveSession& session, int limit);

// The person's text of a message: the last of its text parts that is not
// empty and begins with neither "<" nor "#" (those are context the tool
// adds), trimmed.
std::optional<QString> userText(const JsonLineParser::Object& payload);

// The one-line text of a function or custom tool call: its name and its
// command, or the first line of its arguments.
QString toolLine(const JsonLineParser::Object& payload);

}  // namespace CodexArchive
}  // namespace kelto
