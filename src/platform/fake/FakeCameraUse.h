#pragma once

#include "platform/CameraUse.h"

#include <atomic>

namespace kelto {

// A camera a test switches on and off.
class FakeCameraUse : public CameraUse {
    Q_OBJECT

public:
    bool cameraInUse() const override { return m_inUse; }
    void setInUse(bool inUse) { m_inUse = inUse; }

private:
    std::atomic<bool> m_inUse = false;
};

}  // namespace kelto
