/*
 * Builds the display texts of a finished run. A failure becomes a file name with its reason, and a
 * result becomes one line joined from the parts that apply: text, outputs, failures. A
 * cancellation replaces them all.
 */
#include "model/shelf/FileActionResult.h"

#include "core/Localization.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kelto {

namespace {

// Lines with something on them; CR LF is one break.
qsizetype nonEmptyLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\r\v\f\u0085\u2028\u2029]"));
    const QStringList lines = text.split(breaks);
    // Blank lines and a trailing break leave empty pieces: "a\n\nb\n" splits into four and counts
    // as 2. A line of spaces still counts.
    return std::count_if(lines.cbegin(), lines.cend(), [](const QString& line) { return !line.isEmpty(); });
}

}  // namespace

FileActionFailure FileActionFailure::of(const QString& path, const FileActionError& error) {
    return {path.isEmpty() ? QString() : QFileInfo(path).fileName(), error.text()};
}

QString FileActionResult::summary() const {
    if (cancelled)
        return L("Abgebrochen");
    QStringList parts;
    if (text)
        parts << L("Text kopiert (%lld Zeilen)", nonEmptyLines(*text));
    if (outputs.size() == 1)
        parts << L("1 neue Datei");
    else if (outputs.size() > 1)
        parts << L("%lld neue Dateien", outputs.size());
    if (!failures.isEmpty()) {
        // The reason is spelled out for a single failure; with several, the count stands alone.
        const QString only = failures.size() == 1 ? QStringLiteral(" \u2013 ") + failures.first().reason : QString();
        parts << L("%lld übersprungen%@", failures.size(), only);
    }
    if (parts.isEmpty())
        return L("Nichts zu tun");
    return parts.join(QStringLiteral(" \u00b7 "));
}

}  // namespace kelto
