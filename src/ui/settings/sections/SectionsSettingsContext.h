#pragma once

namespace kelto {

class Clock;
class NotchPages;
class WeatherStore;

// What the page of the card's pages reads and changes: the pages, and the
// weather and the time their widgets' settings show. All must outlive the
// page.
struct SectionsSettingsContext {
    NotchPages& pages;
    WeatherStore& weather;
    const Clock& clock;
};

}  // namespace kelto
