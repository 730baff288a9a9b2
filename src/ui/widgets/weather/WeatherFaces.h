#pragma once

#include "model/pages/WidgetSize.h"
#include "model/weather/WeatherReading.h"
#include "ui/widgets/weather/WeatherMark.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPaintDevice;

namespace kelto {

// The faces of the weather widget, as the marks they draw on a tile:
//   one cell: the symbol and the temperature (one row also names the place);
//   two cells stacked: symbol, temperature, and today's high and low;
//   two by two and three by two: the place and temperature at the top left,
//     the symbol, condition and high and low at the bottom left;
//   four by two: the same across the top, six coming hours below;
//   six by two: that with five hours on the left, five days on the right.
// Without a reading a faint cloud, with the placeholder where there is room.
namespace WeatherFaces {

inline constexpr int kMediumHours = 6;
inline constexpr int kWideHours = 5;
inline constexpr int kDays = 5;

// What the widget draws at `size` in `area`; texts are measured on
// `device`.
QList<WeatherMark> marks(WidgetSize size, const std::optional<WeatherReading>& reading, const QString& placeholder,
                         const QRectF& area, const QPaintDevice& device);

// Today's high and low as "H: 21° T: 12°"; none without both.
std::optional<QString> highLow(const WeatherReading& reading);

// What a screen reader says of each day the wide face lists: "Mo: 12 bis
// 21 Grad".
QStringList daySpeech(const WeatherReading& reading);

// The temperature with its degree sign, "21°".
QString degrees(int temperature);

}  // namespace WeatherFaces
}  // namespace kelto
