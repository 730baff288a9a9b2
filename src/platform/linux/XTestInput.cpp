/*
 * Turns pointer and key requests into fake device events on Qt's X connection. Each request first
 * checks for the connection and the extension, then translates its input: points to root window
 * pixels, key codes to key symbols and on to the keycodes of the current keyboard map. The events
 * are buffered and flushed together at the end. A true result means they were sent, not that a
 * client reacted.
 */
#include "platform/linux/XTestInput.h"

#include "platform/MacKeyCodes.h"
#include "platform/linux/MediaKeySymbol.h"
#include "platform/linux/XcbConnection.h"

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <memory>

namespace kelto {

namespace {

// X numbers the primary button 1, before a person's own button mapping is applied.
constexpr uint8_t leftButton = 1;

struct KeySymbolsDeleter {
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};

// The first key of the keyboard that produces `keysym`, 0 when none does.
xcb_keycode_t keycodeFor(xcb_connection_t* connection, xcb_keysym_t keysym) {
    // The symbol table is built anew for each lookup, so a keyboard map changed in the meantime is
    // respected, at the cost of fetching it again.
    const std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter> symbols(xcb_key_symbols_alloc(connection));
    if (!symbols)
        return 0;
    // xcb returns an allocated list of keycodes, freed here by XcbReply, or null when no key
    // matches. Callers treat 0 as no key, since X keycodes start at 8.
    const XcbReply<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(symbols.get(), keysym));
    return keycodes ? keycodes.get()[0] : 0;
}

// Whether the server has the extension; asked once per connection.
bool hasXTest(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_test_id);
    return extension && extension->present;
}

// The coordinates count only for motion events, so buttons and keys leave them at the origin. No
// root window is named, which means the screen the pointer is on.
void fake(xcb_connection_t* connection, uint8_t type, uint8_t detail, QPoint root = {}) {
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, XCB_WINDOW_NONE, int16_t(root.x()),
                        int16_t(root.y()), 0);
}

}  // namespace

bool XTestInput::isAvailable() const {
    xcb_connection_t* connection = qtX11Connection();
    return connection && hasXTest(connection);
}

bool XTestInput::mouse(Button kind, QPointF point) {
    if (!isAvailable())
        return false;
    xcb_connection_t* connection = qtX11Connection();
    // Every event first brings the pointer to its point, as a hand would.
    fake(connection, XCB_MOTION_NOTIFY, 0, rootPointFromQtGlobal(point));
    // Any other kind sends just the motion above.
    if (kind == Button::Down)
        fake(connection, XCB_BUTTON_PRESS, leftButton);
    else if (kind == Button::Up)
        fake(connection, XCB_BUTTON_RELEASE, leftButton);
    xcb_flush(connection);
    return true;
}

bool XTestInput::key(bool down, quint32 macKeyCode, bool command) {
    if (!isAvailable())
        return false;
    xcb_connection_t* connection = qtX11Connection();
    const std::optional<quint32> keysym = MacKeyCodes::keysym(macKeyCode);
    const xcb_keycode_t keycode = keysym ? keycodeFor(connection, *keysym) : 0;
    const xcb_keycode_t super = command ? keycodeFor(connection, XK_Super_L) : 0;
    // Both keycodes are checked before anything is sent, so a missing Super key cannot leave half
    // a shortcut pressed.
    if (keycode == 0 || (command && super == 0))
        return false;
    // The command key is held around the key's own press and release.
    if (down && command)
        fake(connection, XCB_KEY_PRESS, super);
    // With command, a press sends Super down, then the key; a release sends the key up, then
    // Super. The caller must pass the same command flag for both, or Super stays held.
    fake(connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode);
    if (!down && command)
        fake(connection, XCB_KEY_RELEASE, super);
    xcb_flush(connection);
    return true;
}

bool XTestInput::mediaKey(bool down, MediaKey key) {
    if (!isAvailable())
        return false;
    xcb_connection_t* connection = qtX11Connection();
    const xcb_keycode_t keycode = keycodeFor(connection, mediaKeySymbol(key));
    if (keycode == 0)
        return false;
    fake(connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode);
    // Without the flush the event could wait in the output buffer until something else is sent.
    xcb_flush(connection);
    return true;
}

}  // namespace kelto
