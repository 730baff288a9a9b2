/*
 * Strict text-to-number parsing for developer input: the whole text must be a number, or the
 * result is none.
 */
#include "model/devtools/DeveloperValue.h"

#include <QRegularExpression>

#include <cstdlib>
#include <locale.h>

namespace kelto::DeveloperValue {

std::optional<qint64> wholeNumber(const QString& text) {
    // \z rather than $ because $ would also match before a final line feed.
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // The pattern sets no length limit, so 9223372036854775808 matches and is turned away here as
    // an overflow.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> decimalNumber(const QString& text) {
    // strtod skips leading white space by itself, and for an empty text the end check below would
    // hold and yield 0.
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    if (bytes.contains('\0'))
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, cLocale);
    // "1.5x" stops before the x and is rejected. "1e999" is consumed whole and returns infinity,
    // so callers that need a finite value must check.
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    return value;
}

}  // namespace kelto::DeveloperValue
