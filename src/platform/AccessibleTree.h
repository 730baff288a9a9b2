#pragma once

#include "platform/AccessibleApplication.h"
#include "platform/PlatformService.h"

#include <QtGlobal>

#include <memory>

namespace kelto {

// Reads the windows of other running applications through the desktop's
// accessibility interface: each application's tree of elements with their
// texts, and the press of a button. Works only while the desktop has
// accessibility switched on (see Accessibility).
class AccessibleTree : public PlatformService {
    Q_OBJECT

public:
    // Opens the tree of the application running as process `processId`; null
    // when no such application shows a tree. Blocks on the desktop's
    // services: call it off the main thread. The result belongs to the
    // calling thread; drop it when the reading is done.
    virtual std::unique_ptr<AccessibleApplication> application(qint64 processId) const = 0;
};

}  // namespace kelto
