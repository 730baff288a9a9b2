#pragma once

#include <QStringView>

#include <optional>

namespace kelto {

// Version numbers as the update feed and the build write them: one or more
// decimal numbers (ASCII digits only) joined by single points, such as
// "1.10.2". Nothing else is a version: no blanks, signs, letters or suffixes
// ("1.2-beta", "v1.2" and "1..2" are not versions).
namespace UpdateVersion {

bool isValid(QStringView text);

// Compares number by number from the left; a missing number counts as 0, so
// "1.2" and "1.2.0" are the same version, and "1.10" comes after "1.9".
// Numbers of any length compare by value. Negative when `a` comes first,
// zero when equal, positive when `b` comes first; none when either text is
// not a version.
std::optional<int> compare(QStringView a, QStringView b);

// Whether `candidate` is a later version than `installed`; false when either
// text is not a version, since nothing can be said about it.
bool isNewer(QStringView candidate, QStringView installed);

}  // namespace UpdateVersion
}  // namespace kelto
