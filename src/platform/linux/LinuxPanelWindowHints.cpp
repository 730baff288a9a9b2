/*
 * Sets the panel window's desktop, states, input shape and blur area with direct X requests. The
 * constructor looks up once what the later calls share: the root window, the shape extension and
 * the atoms. Each setter checks the connection and the window id, sends its requests and flushes,
 * because xcb only buffers them. applyPanelHints picks between writeHints and requestHints by
 * asking the server whether the window is mapped.
 */
#include "platform/linux/LinuxPanelWindowHints.h"

#include "core/Log.h"
#include "platform/linux/XcbConnection.h"

#include <QByteArray>
#include <QList>

#include <xcb/shape.h>

#include <algorithm>

namespace kelto {

namespace {

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr uint32_t kStateAdd = 1;
constexpr uint32_t kSourceApplication = 1;

// The screen X clients mean when they say "default" ($DISPLAY's screen part).
int defaultScreenNumber() {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // A null name means $DISPLAY: \":0.1\" gives screen 1 and \":0\" gives screen 0. xcb allocates
    // the host string, so it is freed here; free accepts the initial null.
    const bool parsed = xcb_parse_display(nullptr, &host, &display, &screen);
    std::free(host);
    return parsed ? screen : 0;
}

xcb_window_t rootOfScreen(xcb_connection_t* connection, int screenNumber) {
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screen 1 skips one entry. A number past the end runs the iterator out, and the result is
    // XCB_WINDOW_NONE instead of another screen's root.
    for (int skip = screenNumber; skip > 0 && roots.rem; --skip)
        xcb_screen_next(&roots);
    return roots.rem ? roots.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace

LinuxPanelWindowHints::LinuxPanelWindowHints() : m_application(QCoreApplication::instance()) {
    m_connection = qtX11Connection();
    if (!m_connection)
        return;
    const int screen = defaultScreenNumber();
    m_root = rootOfScreen(m_connection, screen);
    // The extension data belongs to the connection's cache and must not be freed.
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(m_connection, &xcb_shape_id);
    m_shapeAvailable = shape && shape->present;
    if (!m_shapeAvailable)
        qCInfo(logPlatform) << "the X server has no shape extension: the panel takes input everywhere";
    m_atoms.desktop = internAtom(m_connection, "_NET_WM_DESKTOP");
    m_atoms.state = internAtom(m_connection, "_NET_WM_STATE");
    m_atoms.sticky = internAtom(m_connection, "_NET_WM_STATE_STICKY");
    m_atoms.above = internAtom(m_connection, "_NET_WM_STATE_ABOVE");
    m_atoms.skipTaskbar = internAtom(m_connection, "_NET_WM_STATE_SKIP_TASKBAR");
    m_atoms.skipPager = internAtom(m_connection, "_NET_WM_STATE_SKIP_PAGER");
    m_atoms.blurBehind = internAtom(m_connection, "_KDE_NET_WM_BLUR_BEHIND_REGION");
    // The compositing manager's selection is named per screen, for example _NET_WM_CM_S0 for
    // screen 0.
    m_atoms.compositingManager =
        internAtom(m_connection, QByteArray("_NET_WM_CM_S" + QByteArray::number(screen)).constData());
}

// Null once the application object is gone, when m_connection may point to a closed connection.
// Public methods must ask here before they use the member.
xcb_connection_t* LinuxPanelWindowHints::connection() const { return m_application ? m_connection : nullptr; }

void LinuxPanelWindowHints::applyPanelHints(quint64 window) {
    // X window ids have 32 bits; a larger value would be cut down by the cast and could name some
    // other window.
    if (!connection() || window == 0 || window > UINT32_MAX)
        return;
    if (isMapped(xcb_window_t(window)))
        requestHints(xcb_window_t(window));
    else
        writeHints(xcb_window_t(window));
    xcb_flush(m_connection);
}

// Waits for the server's answer. A window that is mapped but hidden by an unmapped parent counts
// as mapped; an id the server does not know counts as unmapped.
bool LinuxPanelWindowHints::isMapped(xcb_window_t window) const {
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), &error));
    std::free(error);
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

void LinuxPanelWindowHints::writeHints(xcb_window_t window) {
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atoms.desktop, XCB_ATOM_CARDINAL, 32, 1,
                        &kAllDesktops);
    // Whatever states others put there (Qt writes some of its own) stay.
    QList<xcb_atom_t> states;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_atoms.state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* existing = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The length is in bytes and each atom takes 4, so 12 bytes are 3 atoms. Without the
        // property the list starts empty.
        states = QList<xcb_atom_t>(existing, existing + xcb_get_property_value_length(reply.get()) / 4);
    }
    // Adding only what is missing keeps the list from growing when the hints are applied again.
    for (const xcb_atom_t state : {m_atoms.sticky, m_atoms.above, m_atoms.skipTaskbar, m_atoms.skipPager})
        if (!states.contains(state))
            states.append(state);
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atoms.state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
}

// One state message has room for two states, so the four states need two messages. Adding leaves
// the window's other states alone, so nothing has to be read first as in writeHints.
void LinuxPanelWindowHints::requestHints(xcb_window_t window) {
    sendToWindowManager(window, m_atoms.desktop, {kAllDesktops, kSourceApplication, 0, 0, 0});
    sendToWindowManager(window, m_atoms.state, {kStateAdd, m_atoms.sticky, m_atoms.above, kSourceApplication, 0});
    sendToWindowManager(window, m_atoms.state,
                        {kStateAdd, m_atoms.skipTaskbar, m_atoms.skipPager, kSourceApplication, 0});
}

void LinuxPanelWindowHints::sendToWindowManager(xcb_window_t window, xcb_atom_t type,
                                                std::array<uint32_t, 5> data) {
    // xcb_send_event reads exactly 32 bytes, the size of this struct: 12 bytes of header and five
    // 32-bit data words. Starting from zero leaves no stray bytes in the fields not set here.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    // Sent to the root window with these masks because the window manager listens there; the
    // window concerned is named inside the message.
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

void LinuxPanelWindowHints::setInputRegion(quint64 window, const QRegion& region) {
    if (!connection() || !m_shapeAvailable || window == 0 || window > UINT32_MAX)
        return;
    const xcb_window_t target = xcb_window_t(window);
    const QList<xcb_rectangle_t> rectangles = devicePixelRectangles(region, devicePixelRatioOfWindow(target));
    // SET replaces the earlier input shape. A list without rectangles leaves the window taking no
    // pointer input at all, so clicks go to what lies beneath.
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, target, 0, 0,
                         uint32_t(rectangles.size()), rectangles.constData());
    xcb_flush(m_connection);
}

void LinuxPanelWindowHints::setBlurRegion(quint64 window, const QRegion& region) {
    if (!connection() || m_atoms.blurBehind == XCB_ATOM_NONE || window == 0 || window > UINT32_MAX)
        return;
    const xcb_window_t target = xcb_window_t(window);
    // The property present but empty would ask for the whole window to be
    // blurred: no blur means no property.
    if (region.isEmpty()) {
        xcb_delete_property(m_connection, target, m_atoms.blurBehind);
        xcb_flush(m_connection);
        return;
    }
    QList<uint32_t> values;
    // Four values for each rectangle, in the order x, y, width, height: two rectangles make 8
    // values.
    for (const xcb_rectangle_t& rectangle : devicePixelRectangles(region, devicePixelRatioOfWindow(target)))
        values << uint32_t(rectangle.x) << uint32_t(rectangle.y) << rectangle.width << rectangle.height;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, target, m_atoms.blurBehind, XCB_ATOM_CARDINAL, 32,
                        uint32_t(values.size()), values.constData());
    xcb_flush(m_connection);
}

bool LinuxPanelWindowHints::compositing() const {
    if (!connection() || m_atoms.compositingManager == XCB_ATOM_NONE)
        return false;
    // Asked anew at each call, at the price of a round trip, so a compositor that starts or quits
    // meanwhile is noticed.
    const XcbReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_atoms.compositingManager), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

}  // namespace kelto
