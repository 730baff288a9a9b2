#pragma once

#include "platform/PlatformService.h"

namespace kelto {

// Whether a camera is in use by another program of the user right now.
// Reads the process table afresh on every call and may block briefly: call
// off the main thread (any thread is safe).
class CameraUse : public PlatformService {
    Q_OBJECT

public:
    virtual bool cameraInUse() const = 0;
};

}  // namespace kelto
