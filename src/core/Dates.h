#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// Conversions between the program's stored and exchanged time forms and
// QDateTime. Every QDateTime returned here is in UTC.
namespace Dates {

// Seconds from 1970-01-01 to 2001-01-01, the reference date of stored times.
inline constexpr qint64 referenceDateOffset = 978307200;

// Seconds since 2001-01-01 00:00 UTC (with fraction, kept to the
// millisecond) as a time point; none for a non-finite or unrepresentable value.
std::optional<QDateTime> fromReferenceSeconds(double seconds);
// The seconds since 2001-01-01 00:00 UTC of a valid time, whatever its zone.
double toReferenceSeconds(const QDateTime& time);

// A JSON number as seconds since 1970-01-01 00:00 UTC, integer or with
// fraction (kept to the millisecond); none for anything else.
std::optional<QDateTime> fromUnixSeconds(const QJsonValue& value);

// An internet date and time (RFC 3339, ISO 8601):
//   yyyy-MM-dd, "T", "t" or a blank, HH:mm:ss, optionally "." and one or
//   more digits of fraction (kept to the millisecond, the rest cut off), and
//   a zone: "Z", "z", +hh:mm, +hhmm or +hh (or "-").
// Text without a zone is refused, since its instant is unknown; so are
// out-of-range fields, surrounding blanks and any trailing text. A leap
// second (second 60) reads as the last millisecond of its minute, which keeps
// the order of times and stays within the minute the text names.
std::optional<QDateTime> parseIso8601(QStringView text);

// yyyy-MM-ddTHH:mm:ssZ in UTC, without fraction; empty for an invalid time.
QString formatUtc(const QDateTime& time);

}  // namespace Dates
}  // namespace kelto
