#pragma once

#include "platform/KeyboardLayout.h"

namespace kelto {

// A keyboard layout and language the test sets; none until it does.
class FakeKeyboardLayout : public KeyboardLayout {
    Q_OBJECT

public:
    std::optional<QString> currentLayout() override { return layout; }
    std::optional<QString> currentLanguage() override { return language; }

    std::optional<QString> layout;
    std::optional<QString> language;
};

}  // namespace kelto
