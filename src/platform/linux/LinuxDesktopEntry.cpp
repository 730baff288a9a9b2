/*
 * Reads a desktop entry into a table of raw values and interprets them on lookup. Parsing keeps
 * the text after the equals sign with its escapes intact; the string getters resolve them when
 * asked, while boolean() compares the raw text. A missing key reads as an empty string or false,
 * so a caller that must tell the difference asks contains().
 */
#include "platform/linux/LinuxDesktopEntry.h"

#include "core/BoundedRead.h"

namespace kelto {

namespace {
// A desktop entry takes kilobytes; a large one with all its translations a
// few hundred.
constexpr qint64 largestEntryBytes = 4 * 1024 * 1024;
}  // namespace

std::optional<LinuxDesktopEntry> LinuxDesktopEntry::load(const QString& path) {
    const std::optional<QByteArray> content = BoundedRead::regularFile(path, largestEntryBytes);
    if (!content)
        return std::nullopt;
    return parse(*content, path);
}

LinuxDesktopEntry LinuxDesktopEntry::parse(const QByteArray& content, const QString& path) {
    LinuxDesktopEntry entry;
    entry.m_path = path;
    bool inMainGroup = false;
    for (const QByteArray& rawLine : content.split('\n')) {
        // Trimming also removes the carriage return of a CRLF file. It happens before escapes are
        // resolved, so a value can still begin with a space written as \s.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // The first equals sign divides the line: "Exec=env A=1 app" gives the key Exec and the
        // value "env A=1 app". Position 0 would mean an empty key and is skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // A key given twice is malformed; the first one counts.
        if (!entry.m_values.contains(key))
            entry.m_values.insert(key, line.mid(equals + 1).trimmed());
    }
    return entry;
}

QString LinuxDesktopEntry::string(const QString& key) const {
    return unescape(m_values.value(key));
}

QString LinuxDesktopEntry::localeString(const QString& key, const QLocale& locale) const {
    const QString name = locale.name();  // "de_DE"
    const QString language = name.section(u'_', 0, 0);
    // For de_AT this tries Name[de_AT], then Name[de], before the plain Name.
    for (const QString& variant : {name, language}) {
        const QString localized = QString(key % u'[' % variant % u']');
        if (m_values.contains(localized))
            return unescape(m_values.value(localized));
    }
    return string(key);
}

bool LinuxDesktopEntry::boolean(const QString& key) const {
    return m_values.value(key) == QLatin1String("true");
}

QString LinuxDesktopEntry::unescape(const QString& raw) {
    QString result;
    result.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != u'\\' || i + 1 == raw.size()) {
            result += c;
            continue;
        }
        // Stepping over the escaped character keeps it from starting another escape: two
        // backslashes and an n give a backslash and an n, not a line break.
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 's': result += u' '; break;
        case 'n': result += u'\n'; break;
        case 't': result += u'\t'; break;
        case 'r': result += u'\r'; break;
        case '\\': result += u'\\'; break;
        default:  // not an escape of this layer (the Exec line has its own)
            result += c;
            result += next;
        }
    }
    return result;
}

}  // namespace kelto
