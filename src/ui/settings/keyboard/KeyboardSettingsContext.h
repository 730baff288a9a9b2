#pragma once

#include "platform/HotKeyCombo.h"

#include <functional>
#include <optional>

namespace kelto {

class GlobalHotKey;

// The combination that opens the card: reading it, setting it, and the
// desktop's key grabs that tell whether another program holds it. The grabs
// must outlive the page.
struct KeyboardSettingsContext {
    GlobalHotKey& grabs;
    // The stored combination, if any.
    std::function<std::optional<HotKeyCombo>()> hotKey = [] { return std::optional<HotKeyCombo>(); };
    // Stores and registers `combo`, or removes both for none.
    std::function<void(const std::optional<HotKeyCombo>& combo)> setHotKey = [](const std::optional<HotKeyCombo>&) {};
};

}  // namespace kelto
