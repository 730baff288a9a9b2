#pragma once

namespace kelto {

class Clock;
class Defaults;
class FocusTimer;
class HighAlert;
class NotchClipboard;
class NotchModel;
class NotchShelf;

// The stores the side readings draw from. Null where the program has none
// (the tests, a trimmed set-up): the kinds reading it then draw nothing.
struct SlotSources {
    const Clock* clock = nullptr;
    FocusTimer* timer = nullptr;
    NotchShelf* shelf = nullptr;
    NotchClipboard* clipboard = nullptr;
    NotchModel* model = nullptr;
    const Defaults* defaults = nullptr;
    HighAlert* highAlert = nullptr;
};

}  // namespace kelto
