#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace kelto {

// The name of a symbol, written in code as `SymbolName("bell.fill")`.
//
// Convention: every symbol name that the program's code uses is written as
// a string literal directly inside SymbolName(...) or SymbolName{...}, also
// when it names a variable: `const SymbolName icon("tray")`. A test reads the
// sources for exactly these forms and fails when a name has no glyph, so a
// name written any other way escapes that check. The constructor is
// explicit, accepts only a literal (it runs at compile time) and refuses
// characters that no symbol name holds. Names that arrive at run time (from
// a URL, a stored setting) are plain QStrings checked with
// Symbols::isKnown().
class SymbolName {
public:
    template <std::size_t N>
    explicit consteval SymbolName(const char (&literal)[N]) : m_name(literal) {
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (!isNameCharacter(literal[i]))
                throw "a symbol name holds only a-z, 0-9 and points";
    }

    const char* name() const { return m_name; }
    QString toString() const { return QString::fromLatin1(m_name); }
    operator QString() const { return toString(); }

private:
    static constexpr bool isNameCharacter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
    }

    const char* m_name;
};

// The symbols of the Material Icons font. Each symbol name the program uses
// maps to one glyph of that font; the same table decides whether a name is
// known at all. SymbolFont draws them.
namespace Symbols {

// Whether the name has a glyph.
bool isKnown(const QString& name);
// The font's code point for the name.
std::optional<char32_t> codePoint(const QString& name);
// Every known name, sorted.
QStringList knownNames();

}  // namespace Symbols
}  // namespace kelto
