/*
 * Finds Qt's X connection, converts between Qt's coordinates and device pixels, and runs a second
 * X connection inside the Qt event loop. On that connection, a socket notifier starts dispatch(),
 * which reads the socket, while flush() queues dispatchQueued() for events that a blocking call
 * already read into memory. Both pass events to deliver() and then run the batch handler, and
 * m_dispatching keeps either from starting inside the other. After a connection error
 * isConnected() stays false and nothing more is delivered.
 */
#include "platform/linux/XcbConnection.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>

#include <cmath>
#include <limits>

namespace kelto {

// Null also when there is no application yet or it is not a QGuiApplication. The connection
// belongs to Qt and must not be closed by callers.
xcb_connection_t* qtX11Connection() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return nullptr;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

QList<xcb_window_t> rootWindows(xcb_connection_t* connection) {
    QList<xcb_window_t> roots;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens))
        roots.append(screens.data->root);
    return roots;
}

QPointF qtGlobalFromRootPoint(QPoint rootPoint) {
    // Qt keeps each screen's top-left corner in both systems and scales
    // what lies right of and below it by the screen's device-pixel ratio.
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A 1280x720 screen at (1920, 0) with ratio 2 covers 2560x1440 device pixels from the same
    // corner. Root point (2120, 100) lies 200 right and 100 down, which gives (2020, 50) in Qt's
    // coordinates.
    for (const QScreen* screen : screens) {
        const qreal ratio = screen->devicePixelRatio();
        const QRect geometry = screen->geometry();
        const QRect deviceGeometry(geometry.topLeft(), (QSizeF(geometry.size()) * ratio).toSize());
        if (deviceGeometry.contains(rootPoint))
            return QPointF(geometry.topLeft()) + QPointF(rootPoint - geometry.topLeft()) / ratio;
    }
    // A point on no screen is returned unscaled, as no ratio applies to it.
    return QPointF(rootPoint);
}

QPoint rootPointFromQtGlobal(QPointF point) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRectF geometry = screen->geometry();
        if (geometry.contains(point)) {
            // The reverse of the conversion above: on that same screen (2020, 50) becomes (2120,
            // 100), rounded to whole pixels.
            const QPointF device = geometry.topLeft() + (point - geometry.topLeft()) * screen->devicePixelRatio();
            return device.toPoint();
        }
    }
    return point.toPoint();
}

QList<xcb_rectangle_t> devicePixelRectangles(const QRegion& region, qreal devicePixelRatio) {
    // X rectangles carry signed 16-bit positions and unsigned 16-bit sizes. Clamping both edges to
    // the signed range keeps the casts below exact, as the widest result, 32767 + 32768 = 65535,
    // still fits the size.
    constexpr double low = std::numeric_limits<int16_t>::min();
    constexpr double high = std::numeric_limits<int16_t>::max();
    QList<xcb_rectangle_t> rectangles;
    for (const QRect& rect : region) {
        // Outward rounding, so neighbouring rectangles leave no gap between them.
        const double left = std::clamp(std::floor(rect.x() * devicePixelRatio), low, high);
        const double top = std::clamp(std::floor(rect.y() * devicePixelRatio), low, high);
        // At ratio 1.5 a rectangle with x 1 and width 1 spans 1.5 to 3, so it becomes left 1,
        // right 3, width 2.
        const double right = std::clamp(std::ceil((rect.x() + rect.width()) * devicePixelRatio), low, high);
        const double bottom = std::clamp(std::ceil((rect.y() + rect.height()) * devicePixelRatio), low, high);
        // Rectangles that lie wholly outside the 16-bit range collapse to nothing in the clamp and
        // are dropped.
        if (right <= left || bottom <= top)
            continue;
        rectangles.append(xcb_rectangle_t{int16_t(left), int16_t(top), uint16_t(right - left), uint16_t(bottom - top)});
    }
    return rectangles;
}

qreal devicePixelRatioOfWindow(xcb_window_t window) {
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow* candidate : windows) {
        // Asking a window without a native window for its id would create one.
        if (candidate->handle() && candidate->winId() == window)
            return candidate->devicePixelRatio();
    }
    return 1.0;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    // The 0 is only_if_exists: an unknown name is created on the server instead of answered with
    // no atom.
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

XcbConnection::XcbConnection() {
    // Only beside Qt's own connection: on the offscreen platform a $DISPLAY
    // may still name a desktop that is none of this program's business.
    if (!qtX11Connection())
        return;
    // xcb_connect returns an object even when it fails, so the pointer is kept for the destructor
    // to release. m_root is then still unset, and there is no notifier.
    m_connection = xcb_connect(nullptr, &m_screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        qCWarning(logPlatform) << "could not open a second connection to the X server";
        return;
    }
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // $DISPLAY chooses the screen: for screen 1 one root is skipped. If the iterator runs out,
    // m_root stays none and isConnected() is false.
    for (int skip = m_screenNumber; skip > 0 && roots.rem; --skip)
        xcb_screen_next(&roots);
    m_root = roots.rem ? roots.data->root : xcb_window_t(XCB_WINDOW_NONE);
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { dispatch(); });
}

XcbConnection::~XcbConnection() {
    // The notifier goes first because xcb_disconnect closes the file descriptor it watches. Calls
    // still queued on the notifier are dropped with it.
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XcbConnection::isConnected() const {
    return m_connection && m_root != XCB_WINDOW_NONE && !xcb_connection_has_error(m_connection);
}

xcb_atom_t XcbConnection::atom(const char* name) {
    const QByteArray key(name);
    const auto known = m_atoms.constFind(key);
    if (known != m_atoms.cend())
        return *known;
    // A failed lookup is returned but not stored, so the next call asks the server again.
    const xcb_atom_t atom = isConnected() ? internAtom(m_connection, name) : xcb_atom_t(XCB_ATOM_NONE);
    if (atom != XCB_ATOM_NONE)
        m_atoms.insert(key, atom);
    // internAtom waited for a reply and may have read events along the way; flush() arranges their
    // delivery.
    flush();
    return atom;
}

void XcbConnection::flush() {
    if (!isConnected())
        return;
    xcb_flush(m_connection);
    // A blocking reply, or a flush that had to wait, may have read events
    // from the socket; the notifier does not see those again.
    QMetaObject::invokeMethod(m_notifier.get(), [this] { dispatchQueued(); }, Qt::QueuedConnection);
}

void XcbConnection::dispatch() {
    if (!isConnected() || m_dispatching)
        return;
    // A handler that runs a nested event loop must not meet a notifier that
    // fires without end for data nobody reads meanwhile.
    m_notifier->setEnabled(false);
    m_dispatching = true;
    // Polling until nothing is left also picks up events that arrive while a handler runs.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        deliver(event);
    if (m_onBatch)
        m_onBatch();
    m_dispatching = false;
    // On an error the notifier stays disabled, since a broken socket would keep reporting itself
    // as readable.
    if (xcb_connection_has_error(m_connection))
        disconnectAfterError();
    else
        m_notifier->setEnabled(true);
}

void XcbConnection::dispatchQueued() {
    if (!isConnected() || m_dispatching)
        return;
    m_dispatching = true;
    // Takes only events already in memory and does not read the socket; new data there wakes the
    // notifier. The batch handler runs even when the queue was empty, because a reply may have
    // been read instead.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection))
        deliver(event);
    if (m_onBatch)
        m_onBatch();
    m_dispatching = false;
}

void XcbConnection::deliver(xcb_generic_event_t* event) {
    // Takes ownership, so the event is freed even without a handler. Handlers get a reference that
    // ends with the call and must copy what they keep.
    const XcbReply<xcb_generic_event_t> owned(event);
    if (m_onEvent)
        m_onEvent(*event);
}

// Only logs the error. The connection object remains until the destructor releases it.
void XcbConnection::disconnectAfterError() {
    qCWarning(logPlatform) << "lost the second connection to the X server, error"
                           << xcb_connection_has_error(m_connection);
}

}  // namespace kelto
