#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRegion>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace kelto {

struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};

// A reply, event or error from xcb, which the caller frees.
template <typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

// The X connection of Qt's xcb platform; null on any other platform.
xcb_connection_t* qtX11Connection();

// The root window of every screen of the connection.
QList<xcb_window_t> rootWindows(xcb_connection_t* connection);

// A point of the X root window (device pixels) in Qt's global coordinates,
// and a window-local region the other way round, for the window's
// device-pixel ratio.
QPointF qtGlobalFromRootPoint(QPoint rootPoint);
// A point in Qt's global coordinates on the X root window (device pixels).
QPoint rootPointFromQtGlobal(QPointF point);
QList<xcb_rectangle_t> devicePixelRectangles(const QRegion& region, qreal devicePixelRatio);
// The device-pixel ratio of the application's window with this id; 1 for
// a window of another program.
qreal devicePixelRatioOfWindow(xcb_window_t window);

// The atom of `name` on `connection`; XCB_ATOM_NONE when the server did not
// answer. A round trip.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// A connection of our own to the X server Qt's xcb platform is on, for
// watchers that must not disturb Qt's. Its events are handed to the event
// handler on the main thread as they arrive (a socket notifier, no timer),
// followed by the batch handler once nothing more is waiting. Without X11
// under Qt there is no connection.
class XcbConnection {
public:
    using EventHandler = std::function<void(const xcb_generic_event_t& event)>;
    using BatchHandler = std::function<void()>;

    XcbConnection();
    ~XcbConnection();
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    bool isConnected() const;
    xcb_connection_t* get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    int screenNumber() const { return m_screenNumber; }

    // Interned once per connection; a round trip the first time.
    xcb_atom_t atom(const char* name);

    void setEventHandler(EventHandler handler) { m_onEvent = std::move(handler); }
    // Runs after each batch of events; replies to requests sent earlier can
    // be collected there with xcb_poll_for_reply.
    void setBatchHandler(BatchHandler handler) { m_onBatch = std::move(handler); }

    // Sends what is buffered. Call it after requests, and after blocking
    // replies: events read along the way are then delivered on the next
    // turn of the event loop (the socket notifier does not see them again).
    void flush();

private:
    void dispatch();
    void dispatchQueued();
    void deliver(xcb_generic_event_t* event);
    void disconnectAfterError();

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    int m_screenNumber = 0;
    QHash<QByteArray, xcb_atom_t> m_atoms;
    std::unique_ptr<QSocketNotifier> m_notifier;
    EventHandler m_onEvent;
    BatchHandler m_onBatch;
    bool m_dispatching = false;
};

}  // namespace kelto
