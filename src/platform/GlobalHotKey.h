#pragma once

#include "model/shell/HotKeyCombo.h"

#include <QObject>

#include <functional>

namespace kelto {

// The program's one system-wide key combination: while it is registered,
// pressing it anywhere on the desktop runs the action, whichever application
// has the keyboard focus. At most one combination is registered at a time.
// Use on the main thread only.
class GlobalHotKey {
public:
    enum class Registration {
        Registered,   // the system accepted the combination
        Refused,      // the system refused it, usually because another program holds it
        UnknownKey,   // the key has no counterpart on this keyboard
        Unavailable,  // this session offers no system-wide key combinations
    };

    virtual ~GlobalHotKey() = default;

    // Removes the current registration, then registers `combo`. Whatever
    // the answer, nothing of an unsuccessful attempt stays registered.
    virtual Registration registerCombo(const HotKeyCombo& combo) = 0;
    // Removes the current registration, if any.
    virtual void unregister() = 0;

    // The action run on the main thread, one turn of the event loop after
    // each press; a press while no action is set does nothing.
    void setOnPress(std::function<void()> action) { m_onPress = std::move(action); }

protected:
    // Backends call this when the registered combination is pressed. The
    // action never runs inside the delivery of the press, and not at all
    // once the service is gone.
    void pressed();

private:
    std::function<void()> m_onPress;
    QObject m_deliveries;  // queued presses are dropped with it
};

}  // namespace kelto
