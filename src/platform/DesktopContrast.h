#pragma once

#include "platform/PlatformService.h"

namespace kelto {

// The desktop's "increase contrast" accessibility setting. The backend
// reads it when it is made and follows it from then on; increasedContrast()
// is always the latest value. Main thread only.
class DesktopContrast : public PlatformService {
    Q_OBJECT

public:
    using PlatformService::PlatformService;

    // False while no source of the setting has answered (none in this
    // session, or the first read still runs); increasedContrast() is then
    // false.
    bool isAvailable() const override = 0;
    // True when the desktop asks programs for higher contrast.
    virtual bool increasedContrast() const = 0;

Q_SIGNALS:
    // Only when increasedContrast() differs from before.
    void increasedContrastChanged(bool increased);
};

}  // namespace kelto
