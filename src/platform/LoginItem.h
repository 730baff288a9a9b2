#pragma once

#include "platform/PlatformService.h"

namespace kelto {

// Whether the program starts when the user logs in.
class LoginItem : public PlatformService {
    Q_OBJECT

public:
    virtual bool isEnabled() const = 0;
    // Registers or unregisters the program; false when that failed.
    virtual bool setEnabled(bool enabled) = 0;
};

}  // namespace kelto
