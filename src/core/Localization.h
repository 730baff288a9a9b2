#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

namespace kelto {

// One argument of a localised text. Every placeholder inserts the argument's
// text: integers as plain digits with no grouping (as printf's "%d" writes
// them, whatever the interface language), floating-point numbers as the
// shortest decimal text that reads back, texts as they are.
class LocalizedArgument {
public:
    LocalizedArgument(const QString& text) : m_text(text) {}
    LocalizedArgument(const char* utf8) : m_text(QString::fromUtf8(utf8)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    LocalizedArgument(T value) : m_text(QString::number(value)), m_integer(clampToInt64(value)) {}
    LocalizedArgument(double value);

    const QString& text() const { return m_text; }
    // The value when the argument is an integer.
    std::optional<qint64> integer() const { return m_integer; }

private:
    template <typename T>
    static qint64 clampToInt64(T value) {
        if constexpr (std::is_unsigned_v<T>)
            return value > T(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(value);
        else
            return qint64(value);
    }

    QString m_text;
    std::optional<qint64> m_integer;
};

// The user-visible texts of the program. The German source text is the
// translation id: lupdate knows `L` as an alias of qtTrId, and a text without
// a translation in the installed catalogues comes back as the id itself.
namespace Localization {

// The language codes with a catalogue, English first.
QStringList supportedCodes();

// The locale of the language the texts are shown in: the language of the
// catalogue Qt consults first (see LanguageCatalogues), or German, the
// language of the source texts, while no catalogue is installed. Days, months
// and numbers shown to people are written with it, so they match the text
// around them. Any thread.
QLocale locale();

// Fills the placeholders of `format` with `arguments`: "%@", "%d", "%ld" and
// "%lld" take the next argument in order, "%1$@", "%2$lld" … the argument at
// that position, and "%%" writes "%". A placeholder without a matching
// argument, and every other "%" sequence, stays as it is; extra arguments
// are ignored. Inserted text is never read for placeholders again.
QString substitute(const QString& format, const QList<LocalizedArgument>& arguments);

// Looks up `key` and substitutes `arguments`. lupdate records a text that is
// called with arguments as a plural message; the first integer argument
// (its magnitude) chooses the plural form.
QString translate(const char* key, const QList<LocalizedArgument>& arguments);

}  // namespace Localization

// The localised text for a German source text.
QString L(const char* key);

// The localised text for a German source text with its placeholders filled
// (see Localization::substitute).
template <typename... Arguments>
QString L(const char* key, const Arguments&... arguments) {
    return Localization::translate(key, {LocalizedArgument(arguments)...});
}

}  // namespace kelto
