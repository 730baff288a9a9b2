#pragma once

#include "model/clipboard/ClipboardEntry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace kelto {

// Finds the entries that a typed query names: every word of the query must
// occur in the entry's text (an image's title) or in the name of the
// application it was copied from, in any order, blind to case and accents.
// A blank query names every entry. The order of the entries is kept.
//
// Each entry's searched text is folded once and kept under its identity
// (entries never change their text), so a keystroke only compares.
class ClipboardSearch {
public:
    static QStringList words(const QString& query);

    QList<ClipboardEntry> matching(const QList<ClipboardEntry>& entries, const QString& query);

    // Forgets the keys of entries that are no longer in `entries`.
    void keepOnly(const QList<ClipboardEntry>& entries);

private:
    const QString& key(const ClipboardEntry& entry);

    QHash<QUuid, QString> m_keys;
};

}  // namespace kelto
