#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// Text rules that Qt does not provide in the form the program needs:
// characters counted as people see them, trimming that keeps line breaks,
// case- and accent-blind matching, and locale-free number parsing and
// printing.
namespace Text {

// Characters are grapheme clusters: a flag, an emoji joined with zero-width
// joiners, or a letter with its combining marks count as one.
qsizetype graphemeCount(const QString& text);
// The first `count` characters of `text` (all of it when it has fewer).
QString graphemePrefix(const QString& text, qsizetype count);

// Removes blanks at both ends: tab and every space separator (Unicode
// category Zs, which includes the no-break and ideographic spaces). Line
// breaks stay. QString::trimmed() is different: it removes line breaks and
// keeps some Zs spaces.
QString trimBlanks(const QString& text);
// Removes blanks and line breaks (U+000A–U+000D, U+0085, U+2028, U+2029) at
// both ends.
QString trimBlanksAndNewlines(const QString& text);

// Whether the two texts are equal once both are in composed form (NFC), so a
// precomposed "é" equals "e" followed by a combining acute accent.
bool equalNfc(const QString& a, const QString& b);

// A key that ignores case and diacritics: decomposed, combining marks
// dropped, case-folded, and "ß" written as "ss". "Straße", "STRASSE" and
// "strasse" give the same key, as do "café" and "CAFE".
QString fold(const QString& text);
// Whether `needle` occurs in `haystack` when both are folded. An empty needle
// occurs in every text.
bool containsFolded(const QString& haystack, const QString& needle);

// Parses a whole text as a number in the C locale (a point as the decimal
// separator, whatever the process locale). Leading or trailing blanks, an
// empty text, trailing garbage, and values out of range give nothing;
// parseDouble also refuses "inf", "nan" and anything that overflows to
// infinity. A value too small to represent reads as the nearest double.
std::optional<double> parseDouble(QStringView text);
std::optional<qint64> parseInt64(QStringView text);

// printf-style formatting in the C locale, so "%.1f" always writes a point.
// "%s" arguments are UTF-8; the result is decoded as UTF-8.
QString formatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// `bytes` as valid UTF-8: the bytes themselves when they are, else decoded
// and encoded again, so that each invalid sequence (a character cut at the
// edge of a chunk of a file) becomes U+FFFD.
QByteArray validUtf8(QByteArray bytes);

}  // namespace Text
}  // namespace kelto
