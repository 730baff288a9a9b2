#pragma once

#include <functional>

namespace kelto {

class Defaults;
class WeatherStore;

// What the weather widget draws from. They must outlive the views.
struct WeatherContext {
    WeatherStore& weather;
    // The units and the place the widget shows.
    Defaults& defaults;
    // Opens the settings window on the page it showed last, where the
    // place is typed.
    std::function<void()> openSettings = [] {};
};

}  // namespace kelto
