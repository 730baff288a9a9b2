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
// and sessions of temporary folders are passed over. `newestFiles(count)`
// gives the archive's newest `count` files, the newest first; `isCandidate`
// passes over the files that cannot hold a session. Files further down than
// the listing needs are not asked for or looked at, and only the files looked
// at keep their entries in `memo`, so neither the time nor the memo grows
// with the number of old sessions.
template <class Memo, class NewestFiles, class IsCandidate, class Read>
QList<ArchiveSession> newest(NewestFiles&& newestFiles, IsCandidate&& isCandidate, int limit, Memo& memo,
                             Read&& session) {
    QList<ArchiveSession> result;
    if (limit <= 0)
        return result;
    QSet<QString> looked;
    // Some files give no session: a few more than the limit are asked for
    // at first, twice as many each time those run out.
    qsizetype asked = qsizetype(limit) + 8;
    while (true) {
        const QList<FileTreeWalk::File> files = newestFiles(asked);
        for (const FileTreeWalk::File& file : files) {
            const QString path = QFile::decodeName(file.path);
            if (!isCandidate(file) || looked.contains(path))
                continue;
            looked.insert(path);
            std::optional<ArchiveSession> found =
                session(path, QDateTime::fromMSecsSinceEpoch(file.modifiedMs(), Qt::UTC));
            if (!found || ClaudeCodeArchive::isInTemporaryFolder(found->folder))
                continue;
            result.append(std::move(*found));
            if (result.size() >= limit)
                break;
        }
        if (result.size() >= limit || files.size() < asked)
            break;
        asked *= 2;
    }
    memo.keepOnly(looked);
    return result;
}

}  // namespace kelto::ArchiveListing
