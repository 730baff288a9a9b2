/*
 * Sends requests of the X keyboard extension and waits for each reply; with no error pointer
 * passed, a failed request shows only as an empty reply.
 */
#include "platform/linux/XkbKeyboard.h"

namespace kelto::XkbKeyboard {

bool useExtension(xcb_connection_t* connection) {
    // Checked first because xcb shuts down a connection that requests an extension the server
    // lacks.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!extension || !extension->present)
        return false;
    const XcbReply<xcb_xkb_use_extension_reply_t> reply(xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    return reply && reply->supported;
}

XcbReply<xcb_xkb_get_state_reply_t> coreKeyboardState(xcb_connection_t* connection) {
    return XcbReply<xcb_xkb_get_state_reply_t>(
        xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr));
}

}  // namespace kelto::XkbKeyboard
