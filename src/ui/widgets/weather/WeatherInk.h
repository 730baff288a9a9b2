#pragma once

#include <QColor>
#include <QString>

namespace kelto {

// The colours of the weather widget: white at an opacity on the dark
// notch, and the weather symbols in their own colours.
namespace WeatherInk {

// Temperatures, the place, the condition.
QColor primary();
// Labels of hours, the lows, the placeholder text.
QColor secondary();
// The faint cloud shown while there is no weather.
QColor faint();
// The line between the hours and the days.
QColor divider();
// The track of a day's range bar, and the day's span on it.
QColor track();
QColor span();
// A weather symbol in its own colour: the sun warm, clouds, rain, snow and
// the moon white.
QColor symbol(const QString& name);

}  // namespace WeatherInk
}  // namespace kelto
