#pragma once

#include "platform/linux/XcbConnection.h"

// The header names a structure member "explicit", a keyword of C++.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace kelto::XkbKeyboard {

// Whether the server has the X keyboard extension in the version this
// program speaks, after telling it so (a round trip; needed once per
// connection before any other request of the extension).
bool useExtension(xcb_connection_t* connection);

// The core keyboard's state (locked modifiers, group, …); none when the
// server did not answer. A round trip.
XcbReply<xcb_xkb_get_state_reply_t> coreKeyboardState(xcb_connection_t* connection);

}  // namespace kelto::XkbKeyboard
