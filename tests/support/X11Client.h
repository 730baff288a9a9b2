#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>

#include <xcb/xcb.h>

#include <functional>

namespace kelto::test {

// Runs xdotool with `arguments` on the test's display; true when it succeeded.
bool runXdotool(const QStringList& arguments);

// The answer to a request for a selection's data, saying that none was
// given; the owner sets its property where it gives the data.
xcb_selection_notify_event_t refusal(const xcb_selection_request_event_t& request);

// Another program on the test's X display: a connection of its own, with
// the few requests the tests play another client (a drag source, a window
// manager, a compositor) with.
class X11Client {
public:
    X11Client();
    ~X11Client();
    X11Client(const X11Client&) = delete;
    X11Client& operator=(const X11Client&) = delete;

    bool connected() const;
    xcb_connection_t* get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(const char* name) const;

    // A 1x1 window at the top-left corner, mapped or not.
    xcb_window_t createWindow(bool mapped);
    void destroyWindow(xcb_window_t window);
    // Takes `window` off the screen, as a program other than its owner may.
    void unmapWindow(xcb_window_t window);
    // Whether `window` exists and is shown on the screen.
    bool isViewable(xcb_window_t window) const;
    // Watches the root window as a window manager does, without taking
    // over the mapping of windows.
    void watchRootWindow();
    // Takes over the mapping of windows as a window manager does: the map
    // requests of top-level windows come here, and a window is on the
    // screen only once mapWindow() puts it there. False when another
    // client already manages the windows.
    bool manageWindows();
    void mapWindow(xcb_window_t window);

    void setProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QList<uint32_t>& values);
    void deleteProperty(xcb_window_t window, xcb_atom_t property);
    // The 32-bit values of `property`, empty when it is missing or of another type.
    QList<uint32_t> property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const;
    // Whether `property` is set on `window`, with any type and length.
    bool hasProperty(xcb_window_t window, xcb_atom_t property) const;

    // Moves the pointer to `position` on the root window as a device would
    // (through the X test extension), so input monitors see the motion.
    void movePointer(QPoint position);
    // Puts the pointer at `position` on the root window without any device
    // moving, as a window manager's or a keyboard tool's warp does: no raw
    // input event reports it.
    void warpPointer(QPoint position);

    // Returns once the server has handled every request sent so far.
    void sync() const;
    // Hands every event that has arrived to `handle`.
    void drainEvents(const std::function<void(const xcb_generic_event_t&)>& handle);
    // The client messages of type `type` in 32-bit format that have arrived,
    // such as the requests a window manager receives on the root window;
    // other events that have arrived are dropped.
    QList<xcb_client_message_event_t> takeClientMessages(xcb_atom_t type);

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

}  // namespace kelto::test
