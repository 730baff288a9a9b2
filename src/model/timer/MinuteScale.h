#pragma once

#include <QList>
#include <QString>

namespace kelto {

// The scale of the timer's minute ruler: one step per minute up to an hour,
// then every 15 minutes up to 5 hours, then every 30 minutes up to 12
// hours, so the whole span fits one short drag. A position is a fractional
// index into the list of values (59.5 lies halfway between the 60th and the
// 61st value).
namespace MinuteScale {

// Points between two ticks of the ruler.
inline constexpr double kTickSpacing = 9;
// No label nearer than this to either edge of the ruler, nor nearer than
// kLabelGap to another label.
inline constexpr double kLabelMargin = 14;
inline constexpr double kLabelGap = 32;

// The values of the ladder within `low` … `high` (both included), ascending.
QList<int> values(int low, int high);
// Whether a value gets a long tick (and may get a label): multiples of 5 up
// to an hour, whole hours above it.
bool isMajor(int value);
// The position of `minutes`: 0 at or below the first value, the last index
// at or above the last, linear between two neighbouring values.
double position(qint64 minutes, const QList<int>& values);
// The value at the nearest index to `position` (halves away from zero),
// pinned to the list's ends; 1 for an empty list.
int value(double position, const QList<int>& values);
// The label of a major value: "2h" above an hour, the minutes otherwise.
QString label(int value);
// The indices that get a label on a ruler `width` points wide centred on
// `position`: major values inside the edge margins, the nearest first,
// each at least kLabelGap from those taken before it. Ascending.
QList<int> labelIndices(double position, double width, const QList<int>& values);
// The value one step above (`steps` > 0) or below `minutes` on the list,
// for keys and the wheel; `minutes` pinned to the list when there is none.
int stepped(qint64 minutes, int steps, const QList<int>& values);

}  // namespace MinuteScale
}  // namespace kelto
