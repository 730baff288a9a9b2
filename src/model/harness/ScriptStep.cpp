/*
 * Turns the text of a developer script into steps. A caller cuts the script with pieces() and
 * hands each piece to parse(), which trims it, splits it into words and runs number() over the
 * words after the first. whole() stands apart from that path and converts a number already read
 * into an integer.
 */
#include "model/harness/ScriptStep.h"

#include "model/devtools/DeveloperValue.h"

#include <QChar>

#include <cmath>
#include <utility>

namespace kelto {

namespace {

// Blanks as a step's ends are trimmed: tabs and the space separators;
// line breaks stay.
bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

}  // namespace

QStringList ScriptStep::pieces(const QString& script) { return script.split(u';', Qt::SkipEmptyParts); }

ScriptStep ScriptStep::parse(const QString& piece) {
    qsizetype begin = 0;
    qsizetype end = piece.size();
    while (begin < end && isBlank(piece.at(begin)))
        ++begin;
    while (end > begin && isBlank(piece.at(end - 1)))
        --end;
    ScriptStep step;
    step.text = piece.mid(begin, end - begin);
    QString word;
    for (QChar c : step.text) {
        if (c == u' ' || c == u',') {
            if (!word.isEmpty())
                step.words.append(std::exchange(word, QString()));
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        step.words.append(word);
    // Starts at 1, so a first word that reads as a number is not counted. Words that are no number
    // are skipped: "drag a 5" gives the single number 5 at index 0, though its word is at index 2.
    for (qsizetype i = 1; i < step.words.size(); ++i) {
        if (const std::optional<double> value = number(step.words.at(i)))
            step.numbers.append(*value);
    }
    return step;
}

std::optional<double> ScriptStep::number(const QString& word) { return DeveloperValue::decimalNumber(word); }

std::optional<qint64> ScriptStep::whole(double number) {
    // 2^63 is the first double outside the range; -2^63 is inside.
    constexpr double limit = 9223372036854775808.0;
    // Must come before the cast, because converting a double that does not fit into a qint64 is
    // undefined behaviour.
    if (!std::isfinite(number) || number >= limit || number < -limit)
        return std::nullopt;
    return qint64(std::trunc(number));
}

}  // namespace kelto
