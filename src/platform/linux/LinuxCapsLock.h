#pragma once

#include "platform/CapsLock.h"
#include "platform/linux/XcbConnection.h"

namespace kelto {

// Caps lock from the X keyboard extension (XKB) on a connection of its own:
// the locked modifiers of the core keyboard, read once at start and then
// followed through the server's state notifications, which it sends for
// every keyboard whatever window has the focus.
class LinuxCapsLock : public CapsLock {
    Q_OBJECT

public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxCapsLock();

    bool isAvailable() const override { return m_available; }
    void start() override;
    void stop() override;
    bool isStarted() const override { return m_started; }
    bool isOn() const override { return m_on; }

private:
    bool negotiateKeyboardExtension();
    void selectStateEvents(bool select);
    void readState();
    void handleEvent(const xcb_generic_event_t& event);
    void update(uint8_t lockedModifiers);

    XcbConnection m_x;
    bool m_available = false;
    bool m_started = false;
    bool m_on = false;
    uint8_t m_firstEvent = 0;
};

}  // namespace kelto
