#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelto {

// Claude Code's own login file, ~/.claude/.credentials.json, where Claude Code
// keeps its login on Linux. The file holds a bearer token, so it is read only
// when nobody else could have read or replaced it: a regular file (a symbolic
// link is not followed) owned by the user, with no read or write permission
// for group or others.
namespace ClaudeCredentialsFile {

// Larger files are not read: a login is a few hundred bytes.
inline constexpr qint64 sizeLimit = 1024 * 1024;

enum class Failure {
    None,
    Missing,     // no such file (Claude Code is not signed in)
    NotOwnFile,  // a symbolic link, not a regular file, or another user's file
    Exposed,     // group or others may read or write it
    Unreadable,  // cannot be opened or read, or larger than the limit
};

struct Contents {
    std::optional<QByteArray> data;  // present exactly when failure is None
    Failure failure = Failure::None;
};

// $HOME/.claude/.credentials.json
QString path();

// Reads the file at `filePath` under the rules above. Blocking (a file read).
Contents read(const QString& filePath = path());

}  // namespace ClaudeCredentialsFile
}  // namespace kelto
