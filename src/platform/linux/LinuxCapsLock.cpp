#include "platform/linux/LinuxCapsLock.h"

#include "platform/linux/XkbKeyboard.h"

namespace kelto {

LinuxCapsLock::LinuxCapsLock() {
    m_available = m_x.isConnected() && negotiateKeyboardExtension();
    if (m_available)
        m_x.setEventHandler([this](const xcb_generic_event_t& event) { handleEvent(event); });
}

bool LinuxCapsLock::negotiateKeyboardExtension() {
    if (!XkbKeyboard::useExtension(m_x.get()))
        return false;
    m_firstEvent = xcb_get_extension_data(m_x.get(), &xcb_xkb_id)->first_event;
    return true;
}

void LinuxCapsLock::start() {
    if (!m_available || m_started)
        return;
    m_started = true;
    selectStateEvents(true);
    readState();
}

void LinuxCapsLock::stop() {
    if (!m_started)
        return;
    m_started = false;
    selectStateEvents(false);
}

void LinuxCapsLock::selectStateEvents(bool select) {
    // Selecting or clearing all details of the one event type leaves no
    // per-detail list for the request to carry.
    const uint16_t type = XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    xcb_xkb_select_events(m_x.get(), XCB_XKB_ID_USE_CORE_KBD, type, select ? 0 : type, select ? type : 0, 0, 0,
                          nullptr);
    m_x.flush();
}

// One round trip, so that the state at start is known before anything is
// reported against it.
void LinuxCapsLock::readState() {
    const XcbReply<xcb_xkb_get_state_reply_t> reply = XkbKeyboard::coreKeyboardState(m_x.get());
    m_x.flush();
    if (reply)
        m_on = reply->lockedMods & XCB_MOD_MASK_LOCK;
}

void LinuxCapsLock::handleEvent(const xcb_generic_event_t& event) {
    if (!m_started || (event.response_type & 0x7f) != m_firstEvent)
        return;
    // Every XKB event shares the extension's one event code; the second
    // byte tells them apart.
    const auto& state = reinterpret_cast<const xcb_xkb_state_notify_event_t&>(event);
    if (state.xkbType == XCB_XKB_STATE_NOTIFY)
        update(state.lockedMods);
}

void LinuxCapsLock::update(uint8_t lockedModifiers) {
    const bool on = lockedModifiers & XCB_MOD_MASK_LOCK;
    if (on == m_on)
        return;
    m_on = on;
    Q_EMIT changed(on);
}

}  // namespace kelto
