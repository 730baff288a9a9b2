#include "model/alerts/NotchAlert.h"

#include "core/Symbols.h"
#include "core/Text.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelto {

namespace {

constexpr qsizetype maximumTitleCharacters = 60;
constexpr qsizetype maximumSubtitleCharacters = 90;
constexpr double defaultDuration = 4.5;
constexpr double shortestDuration = 2.0;
constexpr double longestDuration = 20.0;

// The query items of a URL by name, each name holding the value of its first
// occurrence. An item without "=" has no value; "name=" has an empty one.
// Splitting happens on the encoded text, so an encoded "&" or "=" belongs to
// the value; a "+" stays a plus sign.
QHash<QString, std::optional<QString>> firstQueryValues(const QUrl& url) {
    QHash<QString, std::optional<QString>> values;
    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    for (const QByteArray& item : query.split('&')) {
        const qsizetype equals = item.indexOf('=');
        const QString name = QUrl::fromPercentEncoding(equals < 0 ? item : item.left(equals));
        if (values.contains(name))
            continue;
        if (equals < 0)
            values.insert(name, std::nullopt);
        else
            values.insert(name, QUrl::fromPercentEncoding(item.mid(equals + 1)));
    }
    return values;
}

std::optional<QString> valueOf(const QHash<QString, std::optional<QString>>& values, const QString& name) {
    return values.value(name, std::nullopt);
}

// Whether `text` is a number in C notation: decimal with an optional
// exponent, or hexadecimal with an optional binary exponent. Sign excluded.
bool isUnsignedNumberText(QStringView text) {
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?:(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?"
        "|0[xX](?:[0-9a-fA-F]+\\.?[0-9a-fA-F]*|\\.[0-9a-fA-F]+)(?:[pP][+-]?[0-9]+)?)\\z"));
    return pattern.match(text).hasMatch();
}

// A whole text read as a C-locale floating-point number, where the words
// "inf" and "infinity" and numbers too large for a double read as infinity.
// Not-a-number and anything else give none.
std::optional<double> parseSeconds(QStringView text) {
    if (const std::optional<double> finite = Text::parseDouble(text))
        return finite;
    QStringView unsignedText = text;
    double sign = 1.0;
    if (unsignedText.startsWith(u'+') || unsignedText.startsWith(u'-')) {
        sign = unsignedText.startsWith(u'-') ? -1.0 : 1.0;
        unsignedText = unsignedText.mid(1);
    }
    const bool spelledOut = unsignedText.compare(u"inf", Qt::CaseInsensitive) == 0
        || unsignedText.compare(u"infinity", Qt::CaseInsensitive) == 0;
    // A number that parses nowhere but is written correctly has overflowed.
    if (spelledOut || isUnsignedNumberText(unsignedText))
        return sign * std::numeric_limits<double>::infinity();
    return std::nullopt;
}

double durationFrom(const std::optional<QString>& value) {
    const double seconds = value ? parseSeconds(*value).value_or(defaultDuration) : defaultDuration;
    return std::min(longestDuration, std::max(shortestDuration, seconds));
}

bool isNotifyUrl(const QUrl& url) {
    return url.isValid()
        && url.scheme().compare(u"kelto", Qt::CaseInsensitive) == 0
        && url.host().compare(u"notify", Qt::CaseInsensitive) == 0;
}

}  // namespace

bool NotchAlert::operator==(const NotchAlert& other) const {
    return id == other.id && level == other.level && symbol == other.symbol && title == other.title;
}

std::optional<NotchAlert> NotchAlert::fromUrl(const QUrl& url) {
    if (!isNotifyUrl(url) || !url.hasQuery())
        return std::nullopt;
    const QHash<QString, std::optional<QString>> values = firstQueryValues(url);

    const std::optional<QString> rawTitle = valueOf(values, QStringLiteral("title"));
    if (!rawTitle)
        return std::nullopt;
    const QString title = Text::trimBlanksAndNewlines(*rawTitle);
    if (title.isEmpty())
        return std::nullopt;

    const QString symbol = valueOf(values, QStringLiteral("symbol")).value_or(QString());
    const std::optional<QString> tint = valueOf(values, QStringLiteral("tint"));

    return NotchAlert{
        .symbol = Symbols::isKnown(symbol) ? symbol : QStringLiteral("bell.fill"),
        .title = Text::graphemePrefix(title, maximumTitleCharacters),
        .subtitle = Text::graphemePrefix(valueOf(values, QStringLiteral("subtitle")).value_or(QString()),
                                         maximumSubtitleCharacters),
        .tint = tint ? fromRaw<Tint>(*tint).value_or(Tint::White) : Tint::White,
        .duration = durationFrom(valueOf(values, QStringLiteral("duration"))),
    };
}

const NotchAlert& NotchAlert::idle() {
    static const NotchAlert placeholder{.title = QStringLiteral(" ")};
    return placeholder;
}

}  // namespace kelto
