#pragma once

#include "platform/KeyboardLayout.h"

namespace kelto {

// A keyboard layout the test sets; none until it does.
class FakeKeyboardLayout : public KeyboardLayout {
public:
    std::optional<QString> currentLayout() override { return layout; }

    std::optional<QString> layout;
};

}  // namespace kelto
