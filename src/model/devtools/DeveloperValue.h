#pragma once

#include <QString>

#include <optional>

namespace kelto::DeveloperValue {

// An optional "+" or "-" and decimal digits only, within the signed 64-bit
// range. Blanks, a decimal point, an empty text or an overflow are no number.
std::optional<qint64> wholeNumber(const QString& text);

}  // namespace kelto::DeveloperValue
