/*
 * Works out what a card shows from an entry's stored fields. The kind rests on url() and
 * parseHex(), and the preview, second line and spoken label build on the same link test, so they
 * agree about what is a link. The helpers cut views out of the text instead of copying it; the
 * preview stops reading after its two lines, whereas meta() may walk the whole text.
 */
#include "model/clipboard/ClipboardEntry.h"

#include "core/Localization.h"
#include "core/Text.h"

#include <QStringList>
#include <QStringView>

#include <cmath>
#include <functional>

namespace kelto {

namespace {

constexpr qsizetype previewLines = 2;
constexpr qsizetype previewCharacters = 120;
// A preview line is cut long before this many code units; the rest of a
// huge line is never looked at.
constexpr qsizetype previewScanUnits = 64 * 1024;

bool isLineBreak(QChar c) {
    const char16_t u = c.unicode();
    // "\r\n" counts as two breaks, but the empty stretch between them is skipped by forEachLine(),
    // so it does not add a line.
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

bool isBlank(QChar c) {
    // The category also covers the no-break space. Line breaks are not blanks here.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmed(QStringView text, const std::function<bool(QChar)>& strip) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && strip(text[start]))
        ++start;
    while (end > start && strip(text[end - 1]))
        --end;
    // If everything is stripped, start has reached end and the view is empty.
    return text.sliced(start, end - start);
}

QStringView trimmedOfBlanksAndBreaks(QStringView text) {
    return trimmed(text, [](QChar c) { return isBlank(c) || isLineBreak(c); });
}

// Calls `visit` with each non-empty stretch of `text` between line breaks
// until it answers false.
void forEachLine(QStringView text, const std::function<bool(QStringView)>& visit) {
    qsizetype start = 0;
    // The index runs one past the last character, so a final line without a break is visited too.
    // For "a\n\nb" the visits are "a" at i = 1 and "b" at i = 4; the empty line at i = 2 is
    // skipped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        if (i > start && !visit(text.sliced(start, i - start)))
            return;
        start = i + 1;
    }
}

QString shortened(QStringView line) {
    const QString head = line.first(std::min(line.size(), previewScanUnits)).toString();
    const QString prefix = Text::graphemePrefix(head, previewCharacters + 1);
    // Compared with the whole line, not with `head`, so a line longer than the scan limit is still
    // marked as cut.
    if (prefix.size() == line.size())
        return prefix;
    // 119 characters and the ellipsis make 120.
    return Text::graphemePrefix(head, previewCharacters - 1) + QChar(0x2026);
}

QString textPreview(QStringView text) {
    QStringList kept;
    forEachLine(text, [&](QStringView line) {
        const QStringView visible = trimmed(line, isBlank);
        // Lines of blanks alone do not use up one of the two places.
        if (!visible.isEmpty())
            kept.append(shortened(visible));
        return kept.size() < previewLines;
    });
    return kept.join(u'\n');
}

QString decoded(const QString& part) {
    return QUrl::fromPercentEncoding(part.toUtf8());
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

double linear(double channel) {
    // Undoes the sRGB curve, because luminance is a weighted sum of linear light; 0 stays 0 and 1
    // stays 1.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QString dayAndMonth(const QDate& date, const QDate& today) {
    QString text = QString::number(date.day()) % u'.' % QString::number(date.month()) % u'.';
    // The year has two digits, padded with a zero: 7 March 2009 seen from a later year is
    // "7.3.09", and within its own year "7.3.".
    if (date.year() != today.year())
        text += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    return text;
}

}  // namespace

std::optional<QUrl> ClipboardEntry::url() const {
    // An image's text is only its title, so it must not be read as an address.
    if (image)
        return std::nullopt;
    const QStringView candidate = trimmedOfBlanksAndBreaks(text);
    // An inner space or break means more than one address, or text around it; the outer ones are
    // already trimmed.
    for (QChar c : candidate) {
        if (c == u' ' || isLineBreak(c))
            return std::nullopt;
    }
    const QUrl parsed(candidate.toString(), QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    const QString scheme = parsed.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    if (parsed.host().isEmpty())
        return std::nullopt;
    return parsed;
}

ClipboardEntry::Kind ClipboardEntry::kind() const {
    if (image)
        return Kind::Image;
    if (url())
        return Kind::Link;
    if (parseHex(text))
        return Kind::Color;
    return Kind::Text;
}

QString ClipboardEntry::preview() const {
    if (const std::optional<QUrl> link = url()) {
        QString host = link->host();
        // QUrl gives the host in lower case, so this one spelling is enough.
        if (host.startsWith(u"www."))
            host.remove(0, 4);
        return host;
    }
    return textPreview(text);
}

std::optional<QString> ClipboardEntry::meta() const {
    if (image)
        return std::nullopt;
    if (const std::optional<QUrl> link = url()) {
        // Taken encoded and decoded exactly once: "%2541" becomes "%41", not "A".
        QString line = decoded(link->path(QUrl::FullyEncoded));
        const QString query = link->query(QUrl::FullyEncoded);
        if (!query.isEmpty())
            line += u'?' + decoded(query);
        // A bare "/" says nothing beyond the host, while "/?a" has three characters and is shown.
        if (Text::graphemeCount(line) < 2)
            return std::nullopt;
        return line;
    }
    qsizetype segments = 0;
    // Stops at the second line, which is enough to choose between the character and the line
    // count.
    forEachLine(text, [&](QStringView) { return ++segments < 2; });
    if (segments < 2)
        return L("%@ Zeichen", Localization::locale().toString(Text::graphemeCount(text)));
    // The first pass left the count at 2, so the full count starts again from zero. Lines of
    // blanks count here, unlike in the preview.
    segments = 0;
    forEachLine(text, [&](QStringView) {
        ++segments;
        return true;
    });
    return L("%lld Zeilen", qint64(segments));
}

QString ClipboardEntry::spoken(const QDateTime& now) const {
    const Kind shown = kind();
    QStringList parts{label(shown)};
    // Host and path are joined without a gap, so the address is read as one; other kinds have
    // their line break turned into a space.
    if (shown == Kind::Link)
        parts.append(preview() + meta().value_or(QString()));
    else
        parts.append(preview().replace(u'\n', u' '));
    if (app && !app->isEmpty())
        parts.append(L("aus %@", *app));
    parts.append(age(copied, now));
    if (pinned)
        parts.append(L("angeheftet"));
    return parts.join(QStringLiteral(", "));
}

QString ClipboardEntry::label(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return L("Text");
    case Kind::Link:
        return L("Link");
    case Kind::Color:
        return L("Farbe");
    case Kind::Image:
        return L("Bild");
    }
    return {};
}

std::optional<ClipboardEntry::Rgb> ClipboardEntry::parseHex(const QString& text) {
    const QStringView code = trimmedOfBlanksAndBreaks(text);
    // The empty test comes first because front() needs at least one character.
    if (code.isEmpty() || code.front() != u'#')
        return std::nullopt;
    const QStringView digits = code.sliced(1);
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    for (QChar c : digits) {
        if (!isHexDigit(c))
            return std::nullopt;
    }
    QString six;
    // Each short digit is doubled: "#f80" becomes "ff8800", giving red 1, green 136 / 255 (about
    // 0.53) and blue 0. Eight digits lose their last two, the alpha.
    if (digits.size() == 3) {
        for (QChar c : digits)
            six += QString(2, c);
    } else {
        six = digits.first(6).toString();
    }
    const uint value = six.toUInt(nullptr, 16);
    return Rgb{((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

bool ClipboardEntry::readableInk(const Rgb& color) {
    const double luminance =
        0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
    // Near 0.179 black and white contrast equally: (0.179 + 0.05) / 0.05 and 1.05 / (0.179 + 0.05)
    // are both about 4.6.
    return luminance > 0.179;
}

QString ClipboardEntry::age(const QDateTime& date, const QDateTime& now) {
    constexpr qint64 secondsPerMinute = 60;
    constexpr qint64 secondsPerHour = 60 * secondsPerMinute;
    constexpr qint64 secondsPerDay = 24 * secondsPerHour;
    constexpr qint64 daysPerWeek = 7;
    const qint64 seconds = date.secsTo(now);
    // A date after `now` gives negative seconds and also ends here.
    if (seconds < secondsPerMinute)
        return L("gerade eben");
    if (seconds < secondsPerHour)
        return L("vor %lld Min.", seconds / secondsPerMinute);
    if (seconds < secondsPerDay)
        return L("vor %lld Std.", seconds / secondsPerHour);
    // From here on local calendar days count, not spans of 24 hours: Monday 23:00 seen on
    // Wednesday 01:00 is 26 hours ago but two days back.
    const QDate day = date.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    const qint64 days = day.daysTo(today);
    // A day of 25 hours, when clocks go back, can leave 0 days here although 24 hours have passed.
    if (days <= 1)
        return L("gestern");
    // Reached with 2 to 6 days; from 7 on the date is shown.
    if (days < daysPerWeek)
        return L("vor %lld Tagen", days);
    return dayAndMonth(day, today);
}

}  // namespace kelto
