/*
 * Grabs media keys from the X server and reports their presses and releases as keyEvent. take()
 * maps each key to a keycode, grabs it on the root windows and records the outcome in m_holds;
 * successful grabs also enter m_taken. nativeEventFilter() sees the events Qt reads from the same
 * connection and matches them against m_taken. Without a connection the filter is not installed,
 * and take() leaves both lists empty.
 */
#include "platform/linux/LinuxMediaKeys.h"

#include "core/Log.h"
#include "platform/linux/MediaKeySymbol.h"
#include "platform/linux/XcbConnection.h"

#include <xcb/xcb_keysyms.h>

#include <memory>

namespace kelto {

namespace {

struct MediaKeySymbolsFree {
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};

// Both modifiers must be down for a fine step; Shift alone does not count.
constexpr uint16_t kFine = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1;

}  // namespace

LinuxMediaKeys::LinuxMediaKeys() : m_application(QCoreApplication::instance()) {
    m_connection = qtX11Connection();
    if (!m_connection)
        return;
    m_roots = rootWindows(m_connection);
    m_application->installNativeEventFilter(this);
}

LinuxMediaKeys::~LinuxMediaKeys() {
    // Once the application is gone its connection is too, so there is nothing left to ungrab or to
    // unhook from.
    if (!connected())
        return;
    release();
    m_application->removeNativeEventFilter(this);
}

bool LinuxMediaKeys::connected() const {
    return m_connection && m_application;
}

bool LinuxMediaKeys::isAvailable() const {
    return connected();
}

void LinuxMediaKeys::take(const QList<MediaKey>& keys) {
    // A new set replaces the old one, so calls do not add up.
    release();
    if (!connected())
        return;
    const std::unique_ptr<xcb_key_symbols_t, MediaKeySymbolsFree> symbols(xcb_key_symbols_alloc(m_connection));
    for (const MediaKey key : keys) {
        const XcbReply<xcb_keycode_t> keycodes(
            symbols ? xcb_key_symbols_get_keycode(symbols.get(), mediaKeySymbol(key)) : nullptr);
        // The list ends with keycode 0, so a symbol that no key carries shows up as a leading 0.
        // Of several keycodes just the first is grabbed.
        const xcb_keycode_t keycode = keycodes ? keycodes.get()[0] : 0;
        if (keycode == 0) {
            m_holds.append({key, MediaKeyHold::Missing});
        } else if (grab(keycode)) {
            m_taken.append({key, keycode});
            m_holds.append({key, MediaKeyHold::Taken});
        } else {
            m_holds.append({key, MediaKeyHold::HeldElsewhere});
        }
    }
}

void LinuxMediaKeys::release() {
    if (connected()) {
        for (const Taken& taken : std::as_const(m_taken))
            ungrab(taken.keycode);
    }
    m_taken.clear();
    m_holds.clear();
}

// All roots or none: a key that another client holds on any root is left
// to it everywhere.
bool LinuxMediaKeys::grab(xcb_keycode_t keycode) {
    // All requests go out before the first check waits, so the roots share the wait for the
    // server.
    QList<xcb_void_cookie_t> cookies;
    for (const xcb_window_t root : std::as_const(m_roots))
        cookies.append(xcb_grab_key_checked(m_connection, 0, root, XCB_MOD_MASK_ANY, keycode, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC));
    bool accepted = true;
    for (const xcb_void_cookie_t cookie : std::as_const(cookies)) {
        const XcbReply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
        if (error) {
            accepted = false;
            qCInfo(logPlatform) << "media keys: the X server refused a key grab, error" << error->error_code;
        }
    }
    if (!accepted)
        ungrab(keycode);
    return accepted;
}

void LinuxMediaKeys::ungrab(xcb_keycode_t keycode) {
    // After a partly refused grab this covers the refusing roots too; ungrabbing a key that this
    // client does not hold there has no effect.
    for (const xcb_window_t root : std::as_const(m_roots))
        xcb_ungrab_key(m_connection, keycode, root, XCB_MOD_MASK_ANY);
    xcb_flush(m_connection);
}

bool LinuxMediaKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || m_taken.isEmpty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by a client and is no part of the type.
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Grabbed keys are reported relative to the root window; a key event for an ordinary window is
    // left to Qt.
    if (press->event != press->root || !m_roots.contains(press->root))
        return false;
    for (const Taken& taken : std::as_const(m_taken)) {
        if (taken.keycode != press->detail)
            continue;
        const bool fine = (press->state & kFine) == kFine;
        // Reported after the event's delivery, never inside it.
        QMetaObject::invokeMethod(
            this, [this, key = taken.key, down = type == XCB_KEY_PRESS, fine] { Q_EMIT keyEvent(key, down, fine); },
            Qt::QueuedConnection);
        // Ends the event here, so Qt does not deliver it to a window as well.
        return true;
    }
    return false;
}

}  // namespace kelto
