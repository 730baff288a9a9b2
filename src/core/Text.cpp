#include "core/Text.h"

#include <QByteArray>
#include <QTextBoundaryFinder>

#include <simdjson.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace kelto::Text {

namespace {

// The C locale as an object: the parsing and printing functions take it
// explicitly, so the process locale (Qt sets it from the environment) never
// changes a decimal separator.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isNewline(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

template <typename Predicate>
QString trimEnds(const QString& text, Predicate shouldTrim) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && shouldTrim(text[begin]))
        ++begin;
    while (end > begin && shouldTrim(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Length in UTF-16 units of the code point at `index` and the code point.
std::pair<qsizetype, char32_t> codePointAt(const QString& text, qsizetype index) {
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return {2, QChar::surrogateToUcs4(c, text[index + 1])};
    return {1, c.unicode()};
}

QString withoutNonSpacingMarks(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const auto [length, codePoint] = codePointAt(text, i);
        if (QChar::category(codePoint) != QChar::Mark_NonSpacing)
            kept.append(QStringView(text).mid(i, length));
        i += length;
    }
    return kept;
}

// The byte text handed to strtod/strtoll, or nothing when it can never be a
// whole number: empty, or starting with a blank that strtod would skip.
std::optional<QByteArray> numberBytes(QStringView text) {
    if (text.isEmpty())
        return std::nullopt;
    QByteArray bytes = text.toUtf8();
    if (isspace_l(static_cast<unsigned char>(bytes[0]), cLocale()))
        return std::nullopt;
    return bytes;
}

}  // namespace

qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString graphemePrefix(const QString& text, qsizetype count) {
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text;
        end = next;
    }
    return text.left(end);
}

QString trimBlanks(const QString& text) {
    return trimEnds(text, isBlank);
}

QString trimBlanksAndNewlines(const QString& text) {
    return trimEnds(text, [](QChar c) { return isBlank(c) || isNewline(c); });
}

bool equalNfc(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

QString fold(const QString& text) {
    QString folded = withoutNonSpacingMarks(text.normalized(QString::NormalizationForm_D)).toCaseFolded();
    // Qt folds case one code point at a time, which leaves "ß" as it is;
    // full folding writes it as "ss" (the capital ẞ has become ß by now).
    folded.replace(QChar(0x00DF), QStringLiteral("ss"));
    return folded;
}

bool containsFolded(const QString& haystack, const QString& needle) {
    return fold(haystack).contains(fold(needle));
}

std::optional<double> parseDouble(QStringView text) {
    const std::optional<QByteArray> bytes = numberBytes(text);
    if (!bytes)
        return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(bytes->constData(), &end, cLocale());
    if (end != bytes->constData() + bytes->size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseInt64(QStringView text) {
    const std::optional<QByteArray> bytes = numberBytes(text);
    if (!bytes)
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long value = strtoll_l(bytes->constData(), &end, 10, cLocale());
    if (end != bytes->constData() + bytes->size() || errno == ERANGE)
        return std::nullopt;
    return qint64(value);
}

QString formatC(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const locale_t previous = uselocale(cLocale());

    QByteArray out;
    char buffer[256];
    va_list firstPass;
    va_copy(firstPass, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, firstPass);
    va_end(firstPass);
    if (length >= 0 && size_t(length) < sizeof buffer) {
        out = QByteArray(buffer, length);
    } else if (length >= 0) {
        out.resize(length);  // QByteArray keeps room for the terminating zero
        std::vsnprintf(out.data(), size_t(length) + 1, format, arguments);
    }

    uselocale(previous);
    va_end(arguments);
    return QString::fromUtf8(out);
}

QByteArray validUtf8(QByteArray bytes) {
    if (simdjson::validate_utf8(bytes.constData(), size_t(bytes.size())))
        return bytes;
    return QString::fromUtf8(bytes).toUtf8();
}

}  // namespace kelto::Text
