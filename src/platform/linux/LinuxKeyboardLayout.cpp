#include "platform/linux/LinuxKeyboardLayout.h"

#include "platform/linux/XcbConnection.h"

// The header names a structure member "explicit", a keyword of C++.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace kelto {

namespace {

constexpr int layoutsField = 2;

QByteArray rulesNames(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t atom = internAtom(connection, "_XKB_RULES_NAMES");
    if (atom == XCB_ATOM_NONE)
        return {};
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, atom, XCB_ATOM_STRING, 0, 1024), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

std::optional<int> currentGroup(xcb_connection_t* connection) {
    const XcbReply<xcb_xkb_use_extension_reply_t> use(xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (!use || !use->supported)
        return std::nullopt;
    const XcbReply<xcb_xkb_get_state_reply_t> state(
        xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    if (!state)
        return std::nullopt;
    return int(state->group);
}

}  // namespace

std::optional<QString> LinuxKeyboardLayout::currentLayout() {
    xcb_connection_t* connection = qtX11Connection();
    const QList<xcb_window_t> roots = connection ? rootWindows(connection) : QList<xcb_window_t>{};
    if (roots.isEmpty())
        return std::nullopt;
    const std::optional<int> group = currentGroup(connection);
    return group ? layoutOfGroup(rulesNames(connection, roots.first()), *group) : std::nullopt;
}

std::optional<QString> LinuxKeyboardLayout::layoutOfGroup(const QByteArray& rulesNames, int group) {
    const QList<QByteArray> fields = rulesNames.split('\0');
    if (fields.size() <= layoutsField || group < 0)
        return std::nullopt;
    const QList<QByteArray> layouts = fields.at(layoutsField).split(',');
    if (group >= layouts.size() || layouts.at(group).trimmed().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(layouts.at(group).trimmed());
}

}  // namespace kelto
