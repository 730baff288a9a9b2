#pragma once

#include "platform/CameraUse.h"

#include <QString>

namespace kelto {

// A camera is in use while another process of the user holds a video
// device open: some link under /proc/<pid>/fd names a file whose path
// begins with the device prefix ("/dev/video" for the kernel's video
// devices). Only the user's own processes can be looked into, which are
// the ones that matter. The process folder and the prefix are injectable
// for tests.
class LinuxCameraUse : public CameraUse {
public:
    explicit LinuxCameraUse(QString procRoot = QStringLiteral("/proc"),
                            QString devicePrefix = QStringLiteral("/dev/video"));

    bool cameraInUse() const override;

private:
    bool holdsDevice(const QString& pid) const;

    QString m_procRoot;
    QString m_devicePrefix;
};

}  // namespace kelto
