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
    // The first language the installed keyboard rules give for the current
    // layout, as two upper-case letters ("DE"); none when the layout or its
    // language is not known. The first call learns the installed layouts.
    virtual std::optional<QString> currentLanguage() = 0;
};

}  // namespace kelto
