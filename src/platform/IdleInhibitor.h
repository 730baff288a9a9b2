#pragma once

#include "platform/PlatformService.h"

#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// Keeps the display, and with it the computer, from going to sleep through
// user idleness for as long as a hold is kept. Holds are independent: a new
// one can be taken before an older one is let go, so nothing is unguarded
// in between. Asking never blocks; answers arrive on the main thread. Main
// thread only.
class IdleInhibitor : public PlatformService {
    Q_OBJECT

public:
    // Never 0.
    using Hold = quint32;
    // The new hold, or none when the session refused or offers no inhibitor.
    using HoldDone = std::function<void(std::optional<Hold> hold)>;

    // Takes a new hold, giving `reason` as the desktop shows it.
    virtual void hold(const QString& reason, HoldDone done) = 0;
    // Lets a hold go; an unknown hold is ignored, and so is a failure.
    virtual void release(Hold hold) = 0;
};

}  // namespace kelto
