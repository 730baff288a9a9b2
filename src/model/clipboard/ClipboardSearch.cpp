/*
 * Splits a query at white space, folds the words, and keeps the entries whose key contains each of
 * them as a substring. key() makes an entry's key on first use, and it stays in m_keys until
 * keepOnly() is called with a list that lacks the entry.
 */
#include "model/clipboard/ClipboardSearch.h"

#include "core/Text.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace kelto {

QStringList ClipboardSearch::words(const QString& query) {
    QStringList found;
    QString word;
    for (QChar c : query) {
        if (c.isSpace()) {
            // Runs of spaces and leading blanks add no empty words; the exchange also clears
            // `word` for the next one.
            if (!word.isEmpty())
                found.append(std::exchange(word, QString()));
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        found.append(word);
    return found;
}

QList<ClipboardEntry> ClipboardSearch::matching(const QList<ClipboardEntry>& entries, const QString& query) {
    const QStringList typed = words(query);
    if (typed.isEmpty())
        return entries;
    QStringList folded;
    for (const QString& word : typed)
        folded.append(Text::fold(word));
    QList<ClipboardEntry> found;
    for (const ClipboardEntry& entry : entries) {
        const QString& searched = key(entry);
        if (std::all_of(folded.begin(), folded.end(), [&](const QString& word) { return searched.contains(word); }))
            found.append(entry);
    }
    return found;
}

void ClipboardSearch::keepOnly(const QList<ClipboardEntry>& entries) {
    QSet<QUuid> present;
    for (const ClipboardEntry& entry : entries)
        present.insert(entry.id);
    m_keys.removeIf([&](const auto& item) { return !present.contains(item.key()); });
}

// The reference points into m_keys and may dangle after the next insertion or removal, so
// matching() is done with it before it asks for another key.
const QString& ClipboardSearch::key(const ClipboardEntry& entry) {
    auto found = m_keys.find(entry.id);
    // The space keeps a word from matching across the end of the text and the start of the
    // application's name.
    if (found == m_keys.end())
        found = m_keys.insert(entry.id, Text::fold(entry.text + u' ' + entry.app.value_or(QString())));
    return *found;
}

}  // namespace kelto
