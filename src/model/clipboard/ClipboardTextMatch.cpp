/*
 * Compares texts by their NFC forms, taking those the caller passes in by entry id and normalizing
 * the rest. The result carries a new table for just the entries given, so forms of entries no
 * longer listed drop out.
 */
#include "model/clipboard/ClipboardTextMatch.h"

namespace kelto {

namespace {

QString composedForm(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

}  // namespace

ClipboardTextMatch ClipboardTextMatch::find(const QString& text, const QList<ClipboardEntry>& entries,
                                            const QHash<QUuid, QString>& known) {
    ClipboardTextMatch match{text, composedForm(text), {}, {}};
    for (const ClipboardEntry& entry : entries) {
        const auto found = known.constFind(entry.id);
        const QString composed = found != known.cend() ? *found : composedForm(entry.text);
        if (composed == match.composed)
            match.equal.append(entry.id);
        match.composedForms.insert(entry.id, composed);
    }
    return match;
}

}  // namespace kelto
