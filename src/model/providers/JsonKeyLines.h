#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace kelto {

// Where the keys of a JSON text stand: the line (from 1) of the first
// occurrence of each key, named by its path from the top object ("chat",
// "chat.http.url"); the objects inside an array share the array's path. The
// scan reads as far as the text is well formed and keeps what it found, so
// it also serves a text that does not parse.
class JsonKeyLines {
public:
    explicit JsonKeyLines(const QByteArray& text);

    // The line of the key at `path`, or of its nearest parent that was found
    // ("chat.http.url" falls back to "chat.http", then "chat"); an index such
    // as "[2]" in the path is ignored. 0 when none was found.
    int line(const QString& path) const;

    // The line of the byte at `offset` (from 1).
    static int lineAt(const QByteArray& text, qsizetype offset);

private:
    QHash<QString, int> m_lines;
};

}  // namespace kelto
