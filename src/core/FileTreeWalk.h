#pragma once

#include <QByteArray>
#include <QList>

#include <sys/stat.h>

#include <string_view>

namespace kelto {

// Finds files by name in a folder tree with one status call per wanted file,
// made relative to its folder: the agents' session folders hold thousands of
// files and are walked every few seconds, so a full path lookup per file, or
// any look at a file's content, would cost more than the rest of a refresh.
// Links are neither followed into folders nor taken as files; a folder that
// cannot be opened contributes nothing.
class FileTreeWalk {
public:
    struct File {
        QByteArray path;
        struct stat status {};

        // The content modification time in milliseconds since 1970.
        qint64 modifiedMs() const {
            return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        }
    };

    // Whether a file name is wanted: only wanted regular files are collected.
    using NameFilter = bool (*)(std::string_view name);

    explicit FileTreeWalk(NameFilter wanted) : m_wanted(wanted) {}

    // Names beginning with "." are looked at too (left out by default).
    FileTreeWalk& includingHidden(bool hidden);
    // How many levels of sub-folders are entered: 0 for the folder's own
    // files only; negative (the default) for every level.
    FileTreeWalk& descending(int levels);

    // The wanted files in the order the folders list them, each folder's
    // sub-folders walked where they are met.
    QList<File> files(const QByteArray& folder) const;

    NameFilter wanted() const { return m_wanted; }
    bool includesHidden() const { return m_hidden; }
    int levels() const { return m_levels; }

    // Sorts `files` by modification time, the newest first.
    static void sortNewestFirst(QList<File>& files);

    // A name with the extension "jsonl" exactly as written (".JSONL" is
    // another extension) and something before it.
    static bool isJsonLines(std::string_view name);

private:
    void collect(const QByteArray& folder, int levels, QList<File>& found) const;

    NameFilter m_wanted;
    bool m_hidden = false;
    int m_levels = -1;
};

}  // namespace kelto
