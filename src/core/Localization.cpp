/*
 * Looks texts up through Qt's installed translators and fills their placeholders. translate()
 * derives a plural count from the arguments, lets qtTrId choose the form, then hands the text to
 * substitute(), which copies it in one pass and asks readPlaceholder() at each '%' that is not
 * doubled. The shown language is not stored here: locale() asks the catalogues on each call.
 */
#include "core/Localization.h"
#include "core/LanguageCatalogues.h"
#include "core/ShownLanguage.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace kelto {

// Leaves m_integer unset, so a floating-point argument does not choose the plural form.
LocalizedArgument::LocalizedArgument(double value)
    : m_text(QString::number(value, 'f', QLocale::FloatingPointShortest)) {}

QString L(const char* key) {
    return qtTrId(key);
}

namespace Localization {

namespace {

const QStringList kCodes = {
    QStringLiteral("en"), QStringLiteral("de"),    QStringLiteral("fr"),      QStringLiteral("es"),
    QStringLiteral("it"), QStringLiteral("pt-BR"), QStringLiteral("nl"),      QStringLiteral("pl"),
    QStringLiteral("ja"), QStringLiteral("ko"),    QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
};

struct Placeholder {
    qsizetype length = 0;           // of the whole placeholder, 0 when none starts here
    std::optional<qsizetype> position;  // 1-based, for "%2$@"
};

// Reads a placeholder at `start`, which holds a '%'.
Placeholder readPlaceholder(QStringView format, qsizetype start) {
    qsizetype at = start + 1;
    std::optional<qsizetype> position;
    qsizetype digitsEnd = at;
    while (digitsEnd < format.size() && format[digitsEnd].isDigit() && format[digitsEnd].unicode() < 0x80)
        ++digitsEnd;
    // Digits are a position only when '$' follows. In "%2d" they stay unread, no conversion
    // matches at "2", and the sequence remains text.
    if (digitsEnd > at && digitsEnd < format.size() && format[digitsEnd] == u'$') {
        bool ok = false;
        const qsizetype value = format.mid(at, digitsEnd - at).toLongLong(&ok);
        // A number too large to read becomes position 0, which substitute() turns into index -1
        // and so leaves the placeholder as written.
        position = ok ? value : 0;
        at = digitsEnd + 1;
    }
    const QStringView rest = format.mid(at);
    for (const QStringView conversion : {u"@", u"lld", u"ld", u"d"}) {
        // For "%2$lld" at start 0, the conversion begins at 3 and the length is 3 + 3 = 6.
        if (rest.startsWith(conversion))
            return {at + conversion.size() - start, position};
    }
    return {};
}

int pluralCount(const QList<LocalizedArgument>& arguments) {
    for (const LocalizedArgument& argument : arguments) {
        if (const std::optional<qint64> value = argument.integer()) {
            // The smallest qint64 has no positive counterpart, so qAbs would overflow on it.
            // Larger magnitudes are cut to INT_MAX because qtTrId takes an int.
            const qint64 magnitude = *value == std::numeric_limits<qint64>::min() ? INT_MAX : qAbs(*value);
            return int(std::min<qint64>(magnitude, INT_MAX));
        }
    }
    // The default count of qtTrId, which asks for no plural form.
    return -1;
}

}  // namespace

QStringList supportedCodes() {
    return kCodes;
}

QString shownLanguage() {
    return LanguageCatalogues::shownCode();
}

QLocale locale() {
    QString code = shownLanguage();
    if (code.isEmpty())
        return QLocale(QLocale::German, QLocale::Germany);
    // QLocale reads "zh-Hans" and "pt-BR" with an underscore.
    return QLocale(code.replace(u'-', u'_'));
}

QString substitute(const QString& format, const QList<LocalizedArgument>& arguments) {
    QString out;
    out.reserve(format.size());
    qsizetype nextInOrder = 0;
    qsizetype i = 0;
    while (i < format.size()) {
        if (format[i] != u'%') {
            out.append(format[i]);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out.append(u'%');
            i += 2;
            continue;
        }
        const Placeholder placeholder = readPlaceholder(format, i);
        if (placeholder.length == 0) {
            out.append(u'%');
            ++i;
            continue;
        }
        // Only a placeholder without a position advances the running index: in "%2$@ %@" the
        // second one takes the first argument.
        const qsizetype index = placeholder.position ? *placeholder.position - 1 : nextInOrder++;
        if (index >= 0 && index < arguments.size())
            out.append(arguments[index].text());
        else
            out.append(QStringView(format).mid(i, placeholder.length));
        i += placeholder.length;
    }
    return out;
}

QString translate(const char* key, const QList<LocalizedArgument>& arguments) {
    return substitute(qtTrId(key, pluralCount(arguments)), arguments);
}

}  // namespace Localization
}  // namespace kelto
