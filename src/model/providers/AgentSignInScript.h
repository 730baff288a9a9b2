#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// The small script that runs an agent's login command visibly in the user's
// terminal: it puts the tool folders first on PATH, clears the window, runs
// the tool, and tells the user that the window may be closed.
//
// Every text put into the script is single-quoted for the shell, so no path
// (a home folder may hold blanks, quotes, "$" or backquotes) can change what
// it runs.
class AgentSignInScript {
public:
    // The script text: `program` with `arguments`, PATH starting with
    // `searchFolders`, and `farewell` shown at the end.
    static QByteArray text(const QString& program, const QStringList& arguments, const QStringList& searchFolders,
                           const QString& farewell);

    // `text` as one word for a POSIX shell: in single quotes, each single
    // quote inside written as '\''.
    static QByteArray quoted(const QString& text);

    // "kelto-<label>-Anmeldung.command".
    static QString fileName(const QString& label);

    // Writes the script for the agent named `label` into the program's
    // private runtime folder, replacing an earlier one: created anew and
    // exclusively, executable by its owner only (0700). The path, or none
    // when it could not be written (nothing is left behind then).
    static std::optional<QString> write(const QString& label, const QByteArray& text);
};

}  // namespace kelto
