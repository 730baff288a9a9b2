#pragma once

#include "platform/PlatformService.h"


namespace kelto {

// The caps-lock state of the whole desktop, whichever window has the focus.
// Event driven; main thread only.
class CapsLock : public PlatformService {
    Q_OBJECT

public:
    // False when the session offers no way to watch the keyboard state.
    bool isAvailable() const override = 0;
    // Begins watching and brings isOn() up to date; again while watching
    // changes nothing.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isStarted() const = 0;
    // The state as of the latest report (while watching) or start.
    virtual bool isOn() const = 0;

Q_SIGNALS:
    // Reported while watching, only when the state differs from isOn() before.
    void changed(bool on);
};

}  // namespace kelto
