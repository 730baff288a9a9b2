/*
 * Opens a connection of its own to the X server and wraps the requests the tests need in plain
 * calls. XCB only queues a request, so the methods that change something on the server end in a
 * round trip, mostly sync(), which sends the queue and waits until it has been handled; the
 * methods that ask something wait for their own reply. Events that arrive in the meantime stay
 * queued until drainEvents() or takeClientMessages() polls them. When connecting fails, m_root
 * stays XCB_WINDOW_NONE and connected() is false.
 */
#include "support/X11Client.h"

#include <QProcess>

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>

namespace kelto::test {

bool runXdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    // waitForFinished() is also false when the program could not be started or still runs after 10
    // seconds. The exit code means something only after a normal exit, so that is asked first.
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

xcb_selection_notify_event_t refusal(const xcb_selection_request_event_t& request) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    // No property means refused. A caller that does hand over data fills this in afterwards, as
    // XdndSource::respond() does.
    notify.property = XCB_ATOM_NONE;
    return notify;
}

X11Client::X11Client() : m_connection(xcb_connect(nullptr, nullptr)) {
    if (connected())
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

// xcb_connect() returns an object even when it fails, so it is released here in either case.
X11Client::~X11Client() { xcb_disconnect(m_connection); }

bool X11Client::connected() const { return !xcb_connection_has_error(m_connection); }

// The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only when
// there is no reply, as on a broken connection.
xcb_atom_t X11Client::atom(const char* name) const {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t X11Client::createWindow(bool mapped) {
    const xcb_window_t window = xcb_generate_id(m_connection);
    // Depth and visual come from the root window. The creating client also receives events sent to
    // this window with an empty event mask, which is how XdndSource hears its target.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    if (mapped)
        xcb_map_window(m_connection, window);
    sync();
    return window;
}

void X11Client::destroyWindow(xcb_window_t window) {
    xcb_destroy_window(m_connection, window);
    sync();
}

void X11Client::unmapWindow(xcb_window_t window) {
    xcb_unmap_window(m_connection, window);
    sync();
}

bool X11Client::isViewable(xcb_window_t window) const {
    xcb_generic_error_t* error = nullptr;  // a window that is gone answers with an error
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), &error);
    // Viewable asks for more than mapped: every ancestor has to be mapped too.
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    std::free(error);
    return viewable;
}

void X11Client::watchRootWindow() {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    sync();
}

bool X11Client::manageWindows() {
    // The mask replaces the one this client set before on the root window, so the notify bit of
    // watchRootWindow() is named again.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The server lets one client at a time hold the redirect and answers a second with an error.
    // The checked request hands that error back here, and waiting for it makes sync() unnecessary.
    xcb_generic_error_t* error = xcb_request_check(
        m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
    const bool managed = error == nullptr;
    std::free(error);
    return managed;
}

void X11Client::mapWindow(xcb_window_t window) {
    xcb_map_window(m_connection, window);
    sync();
}

void X11Client::setProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                            const QList<uint32_t>& values) {
    // The length counts 32-bit values, not bytes. An empty list still sets the property, so
    // hasProperty() is true while property() returns nothing.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, property, type, 32, uint32_t(values.size()),
                        values.constData());
    sync();
}

void X11Client::deleteProperty(xcb_window_t window, xcb_atom_t property) {
    xcb_delete_property(m_connection, window, property);
    sync();
}

QList<uint32_t> X11Client::property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
    // The length is in 32-bit units, so at most the first 1024 values are read.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1024), nullptr);
    QList<uint32_t> values;
    if (reply && reply->type == type && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes: 12 bytes make 12 / 4 = 3 values.
        values = QList<uint32_t>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// Asks for zero units of data, as the type alone tells: a missing property is answered with type
// none.
bool X11Client::hasProperty(xcb_window_t window, xcb_atom_t property) const {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
    const bool present = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return present;
}

void X11Client::movePointer(QPoint position) {
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0 /* absolute */, XCB_CURRENT_TIME, m_root,
                        int16_t(position.x()), int16_t(position.y()), 0);
    sync();
}

void X11Client::warpPointer(QPoint position) {
    // Without a source window the warp happens wherever the pointer is, and with the root as
    // destination the position is absolute.
    xcb_warp_pointer(m_connection, XCB_WINDOW_NONE, m_root, 0, 0, 0, 0, int16_t(position.x()), int16_t(position.y()));
    sync();
}

void X11Client::sync() const {
    // The reply itself is of no interest. The server handles a client's requests in order, so once
    // this one is answered the earlier ones are done.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void X11Client::drainEvents(const std::function<void(const xcb_generic_event_t&)>& handle) {
    // Polling does not block, so the loop ends once nothing more has arrived. Each event is freed
    // after `handle` returns; a handler that wants to keep one has to copy it.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        handle(*event);
        std::free(event);
    }
}

QList<xcb_client_message_event_t> X11Client::takeClientMessages(xcb_atom_t type) {
    QList<xcb_client_message_event_t> messages;
    drainEvents([&](const xcb_generic_event_t& event) {
        // The top bit marks events sent by another client: a client message sent that way has type
        // 33 + 128 = 161, and 161 & 0x7f is 33 again.
        if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return;
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (message.type == type && message.format == 32)
            messages.append(message);
    });
    return messages;
}

}  // namespace kelto::test
