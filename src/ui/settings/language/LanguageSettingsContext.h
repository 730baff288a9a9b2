#pragma once

#include <functional>

namespace kelto {

class Defaults;

// What the language page stores its choice in, and how it starts the program
// again in the chosen language. The defaults must outlive the page.
struct LanguageSettingsContext {
    Defaults& defaults;
    // Starts the program again with the arguments it was started with, then
    // ends this one. False, and this one runs on, when the new one could not
    // be started.
    std::function<bool()> relaunch = [] { return false; };
};

}  // namespace kelto
