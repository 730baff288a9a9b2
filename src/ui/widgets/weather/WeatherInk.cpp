/*
 * Maps each role of the weather face to white at a fixed opacity; symbols alone are coloured by
 * name.
 */
#include "ui/widgets/weather/WeatherInk.h"

#include "ui/kit/Ink.h"

namespace kelto {

QColor WeatherInk::primary() { return Ink::white(0.95); }
QColor WeatherInk::secondary() { return Ink::white(0.6); }
QColor WeatherInk::faint() { return Ink::white(0.4); }
QColor WeatherInk::divider() { return Ink::white(0.12); }
QColor WeatherInk::track() { return Ink::white(0.14); }
QColor WeatherInk::span() { return Ink::white(0.85); }

QColor WeatherInk::symbol(const QString& name) {
    // With its dot the prefix matches sun.max but not sunset.
    if (name.startsWith(QLatin1String("sun.")))
        return Ink::yellow();
    return primary();
}

}  // namespace kelto
