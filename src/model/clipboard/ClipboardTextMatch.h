#pragma once

#include "model/clipboard/ClipboardEntry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

namespace kelto {

// A copied text and the entries of the history it replaces: those holding
// the same text, canonically equivalent forms counting as one (a
// precomposed "é" and an "e" followed by a combining accent). Putting a long
// text of combining marks into composed form is slow, so each text is
// composed once: the forms worked out here are handed back for the next
// copy to use.
struct ClipboardTextMatch {
    QString text;
    // `text` in composed form (NFC).
    QString composed;
    // The entries whose text is equivalent, an image's title included.
    QList<QUuid> equal;
    // The composed text of every entry looked at, by entry.
    QHash<QUuid, QString> composedForms;

    // Compares `text` with every entry, taking the composed forms already
    // known from `known` and working out the others. Safe on any thread.
    static ClipboardTextMatch find(const QString& text, const QList<ClipboardEntry>& entries,
                                   const QHash<QUuid, QString>& known);
};

}  // namespace kelto
