#pragma once

#include "platform/PlatformService.h"

namespace kelto {

// The desktop's own "reduce motion" setting: GNOME's animations switch, or
// KDE's animation speed set to instant. The backend reads it when it is
// made and follows it from then on; reduceMotion() is always the latest
// value, so a reader that asks on every use follows the desktop. Main thread
// only.
//
// (The stored choice "system" / "reduced" of the settings window is the
// model's `MotionPreference`; `NotchMotion::reduced` puts the two together.)
class DesktopMotion : public PlatformService {
    Q_OBJECT

public:
    using PlatformService::PlatformService;

    // False while no source of the setting has answered (none in this
    // session, or the first read still runs); reduceMotion() is then false.
    bool isAvailable() const override = 0;
    // True when the desktop asks programs to reduce motion.
    virtual bool reduceMotion() const = 0;

Q_SIGNALS:
    // Only when reduceMotion() differs from before.
    void reduceMotionChanged(bool reduce);
};

}  // namespace kelto
