#pragma once

#include "platform/PlatformService.h"

namespace kelto {

// The desktop's accessibility interface, through which the program reads the
// windows of other applications. Reading works only while the desktop has it
// switched on; that is what "trusted" means here.
class Accessibility : public PlatformService {
    Q_OBJECT

public:
    // Whether other applications' windows can be read now. May wait on a
    // desktop service: call it off the main thread.
    virtual bool isTrusted() const = 0;

    // The user asked for access: switches the desktop's accessibility on
    // where the program may do so. Returns at once; the outcome shows in a
    // later isTrusted().
    virtual void requestTrust() = 0;
};

}  // namespace kelto
