#pragma once

#include "core/FileTreeWalk.h"
#include "core/SessionMemo.h"
#include "model/archives/ArchiveSession.h"
#include "model/archives/ClaudeCodeArchive.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace kelto::ArchiveListing {

// The newest sessions of an archive's files: at most `limit`, newest file
// first, each read through `session(path, updated)`; files that give none
// and sessions of temporary folders are passed over. Files further down
// than the listing needs are not looked at, and only the files looked at
// keep their entries in `memo`, so neither the time nor the memo grows with
// the number of old sessions.
template <class Memo, class Read>
QList<ArchiveSession> newest(QList<FileTreeWalk::File> files, int limit, Memo& memo, Read&& session) {
    QList<ArchiveSession> result;
    if (limit <= 0)
        return result;
    FileTreeWalk::sortNewestFirst(files);
    QSet<QString> looked;
    for (const FileTreeWalk::File& file : files) {
        const QString path = QFile::decodeName(file.path);
        looked.insert(path);
        std::optional<ArchiveSession> found =
            session(path, QDateTime::fromMSecsSinceEpoch(file.modifiedMs(), Qt::UTC));
        if (!found || ClaudeCodeArchive::isInTemporaryFolder(found->folder))
            continue;
        result.append(std::move(*found));
        if (result.size() >= limit)
            break;
    }
    memo.keepOnly(looked);
    return result;
}

}  // namespace kelto::ArchiveListing
