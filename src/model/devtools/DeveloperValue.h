#pragma once

#include <QString>

#include <optional>

namespace kelto::DeveloperValue {

// An optional "+" or "-" and decimal digits only, within the signed 64-bit
// range. Blanks, a decimal point, an empty text or an overflow are no number.
std::optional<qint64> wholeNumber(const QString& text);

// The whole text read as a number by the C library in the C locale,
// whatever the user's locale: sign, digits, point, exponent, and the
// hexadecimal, infinity and not-a-number forms. None when anything is left
// over or the text begins with white space.
std::optional<double> decimalNumber(const QString& text);

}  // namespace kelto::DeveloperValue
