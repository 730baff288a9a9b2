#pragma once

#include "platform/PlatformService.h"

#include <QString>

#include <optional>

namespace kelto {

// The keyboard layout the desktop types with right now.
class KeyboardLayout : public PlatformService {
    Q_OBJECT

public:
    // The layout's name as the keyboard rules know it, such as "de" or "us";
    // none when the session does not say. Main thread; may wait for the
    // window system.
    virtual std::optional<QString> currentLayout() = 0;
};

}  // namespace kelto
