#pragma once

#include "platform/KeyboardLayout.h"

namespace kelto {

// The layout of the X keyboard extension's current group: the server names
// the configured layouts ("us,de") in the root window's _XKB_RULES_NAMES,
// and the keyboard state says which group is in use.
class LinuxKeyboardLayout : public KeyboardLayout {
public:
    std::optional<QString> currentLayout() override;

    // The layout of `group` in the NUL-separated rules names (rules, model,
    // layouts, variants, options); none when there is no such layout.
    static std::optional<QString> layoutOfGroup(const QByteArray& rulesNames, int group);
};

}  // namespace kelto
