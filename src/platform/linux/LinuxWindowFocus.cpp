#include "platform/linux/LinuxWindowFocus.h"

#include "platform/linux/XcbConnection.h"

namespace kelto {

namespace {

// The source indication of an activation asked for by a pager or task bar,
// that is on the user's behalf: window managers honour it without the
// focus-stealing checks they apply to applications.
constexpr uint32_t kSourcePager = 2;

xcb_window_t firstRoot(xcb_connection_t* connection) {
    const auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return roots.rem ? roots.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace

LinuxWindowFocus::LinuxWindowFocus() : m_application(QCoreApplication::instance()) {
    m_connection = qtX11Connection();
    if (!m_connection)
        return;
    m_root = firstRoot(m_connection);
    m_activeWindowAtom = internAtom(m_connection, "_NET_ACTIVE_WINDOW");
    m_processIdAtom = internAtom(m_connection, "_NET_WM_PID");
    watchActiveWindow();
}

LinuxWindowFocus::~LinuxWindowFocus() = default;

void LinuxWindowFocus::watchActiveWindow() {
    auto watch = std::make_unique<XcbConnection>();
    if (!watch->isConnected())
        return;
    const xcb_atom_t activeWindow = watch->atom("_NET_ACTIVE_WINDOW");
    watch->setEventHandler([this, activeWindow](const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return;
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (notify.atom == activeWindow)
            Q_EMIT activeWindowChanged();
    });
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(watch->get(), watch->root(), XCB_CW_EVENT_MASK, &mask);
    watch->flush();
    m_watch = std::move(watch);
}

xcb_connection_t* LinuxWindowFocus::connection() const {
    return m_application && m_activeWindowAtom != XCB_ATOM_NONE ? m_connection : nullptr;
}

bool LinuxWindowFocus::isAvailable() const { return connection() != nullptr; }

quint64 LinuxWindowFocus::activeWindow() const {
    xcb_connection_t* x = connection();
    if (!x)
        return 0;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, m_root, m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// xcb connections may be used from several threads at once, and the atoms
// are set once in the constructor, so this is safe off the main thread.
qint64 LinuxWindowFocus::activeProcessId() const {
    const quint64 window = activeWindow();
    xcb_connection_t* x = connection();
    if (!x || window == 0 || window > UINT32_MAX || m_processIdAtom == XCB_ATOM_NONE)
        return 0;
    xcb_generic_error_t* error = nullptr;  // a window that is gone answers with an error
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, xcb_window_t(window), m_processIdAtom, XCB_ATOM_CARDINAL, 0, 1), &error));
    std::free(error);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < int(sizeof(uint32_t)))
        return 0;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

bool LinuxWindowFocus::exists(quint64 window) const {
    xcb_connection_t* x = connection();
    if (!x || window == 0 || window > UINT32_MAX)
        return false;
    // A window that is gone answers with an error, which comes back here
    // instead of reaching Qt's event handling.
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        x, xcb_get_window_attributes(x, xcb_window_t(window)), &error));
    std::free(error);
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

void LinuxWindowFocus::activate(quint64 window) {
    if (!exists(window))
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = m_activeWindowAtom;
    message.data.data32[0] = kSourcePager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = XCB_WINDOW_NONE;  // the requester's own active window: none of ours
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_connection);
}

}  // namespace kelto
