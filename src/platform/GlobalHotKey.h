#pragma once

#include "platform/HotKeyCombo.h"
#include "platform/PlatformService.h"



namespace kelto {

// The program's one system-wide key combination: while it is registered,
// pressing it anywhere on the desktop is reported, whichever application has
// the keyboard focus. At most one combination is registered at a time.
// Use on the main thread only.
class GlobalHotKey : public PlatformService {
    Q_OBJECT

public:
    enum class Registration {
        Registered,   // the system accepted the combination
        Refused,      // the system refused it, usually because another program holds it
        UnknownKey,   // the key has no counterpart on this keyboard
        Unavailable,  // this session offers no system-wide key combinations
    };

    // Removes the current registration, then registers `combo`. Whatever
    // the answer, nothing of an unsuccessful attempt stays registered.
    virtual Registration registerCombo(const HotKeyCombo& combo) = 0;
    // Removes the current registration, if any.
    virtual void unregister() = 0;

Q_SIGNALS:
    // The registered combination was pressed; emitted one turn of the event
    // loop after the press, never inside its delivery.
    void pressed();

protected:
    // Backends call this when the registered combination is pressed.
    void reportPress();
};

}  // namespace kelto
