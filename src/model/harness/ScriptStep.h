#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// One step of a developer script: its text trimmed at both ends, its words
// (cut at blanks and commas) and the numbers among the words after the verb.
struct ScriptStep {
    QString text;
    QStringList words;
    QList<double> numbers;

    // The script cut at every ";", empty pieces dropped; the pieces are
    // untrimmed.
    static QStringList pieces(const QString& script);
    // The step of one piece: trimmed of blanks and tabs (not of line
    // breaks), cut into words at every space and comma.
    static ScriptStep parse(const QString& piece);
    // A word read whole as a number in the C locale (sign, digits, point,
    // exponent, hexadecimal, inf and nan); none when anything is left over
    // or it begins with white space.
    static std::optional<double> number(const QString& word);
    // A number truncated toward zero; none when it is not finite or lies
    // outside the signed 64-bit range.
    static std::optional<qint64> whole(double number);

    const QString& verb() const { return words.first(); }
    // The words after the verb.
    QStringList arguments() const { return words.mid(1); }
};

}  // namespace kelto
