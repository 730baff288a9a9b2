#include "platform/linux/LinuxCursorControl.h"

#include "core/Log.h"
#include "core/ScreenCoordinates.h"
#include "platform/linux/GuiApplication.h"
#include "platform/linux/XcbConnection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>

namespace kelto {

namespace {

struct ReplyFreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

// Cursor hiding came with version 4 of the extension.
constexpr uint32_t kXFixesCursorHidingVersion = 4;

// The primary screen in Qt's coordinates; empty without a screen, which
// puts the top of the y-up coordinates at 0.
QRectF primaryScreenGeometry() {
    const QScreen* screen = guiApplication() ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? QRectF(screen->geometry()) : QRectF();
}

}  // namespace

QPointF LinuxCursorControl::location() const {
    if (!guiApplication())
        return {};
    return ScreenCoordinates::toYUp(QPointF(QCursor::pos()), primaryScreenGeometry());
}

void LinuxCursorControl::warp(QPointF point) {
    if (!guiApplication())
        return;
    QCursor::setPos(ScreenCoordinates::toQt(point, primaryScreenGeometry()).toPoint());
}

void LinuxCursorControl::hide() {
    xcb_connection_t* connection = xfixesConnection();
    if (!connection)
        return;
    for (const xcb_window_t root : rootWindows(connection))
        xcb_xfixes_hide_cursor(connection, root);
    xcb_flush(connection);
}

void LinuxCursorControl::show() {
    xcb_connection_t* connection = xfixesConnection();
    if (!connection)
        return;
    for (const xcb_window_t root : rootWindows(connection))
        xcb_xfixes_show_cursor(connection, root);
    xcb_flush(connection);
}

// X11 has no way to uncouple the pointer from the mouse: the pointer keeps
// moving behind the hidden cursor, and the caller warps it to where the
// crossing ends.
void LinuxCursorControl::setAssociated(bool) {}

// Any X11 client may hide the cursor at any time, active or not.
bool LinuxCursorControl::allowBackgroundControl() { return true; }

xcb_connection_t* LinuxCursorControl::xfixesConnection() {
    if (m_probed)
        return m_connection;
    m_probed = true;
    xcb_connection_t* connection = qtX11Connection();
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!extension || !extension->present) {
        qCWarning(logPlatform) << "The X server lacks the XFixes extension; the cursor cannot be hidden";
        return nullptr;
    }
    // The server expects a client to announce the version it speaks before
    // any other XFixes request.
    const std::unique_ptr<xcb_xfixes_query_version_reply_t, ReplyFreeDeleter> version(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    if (!version || version->major_version < kXFixesCursorHidingVersion) {
        qCWarning(logPlatform) << "The X server's XFixes extension cannot hide the cursor";
        return nullptr;
    }
    m_connection = connection;
    return m_connection;
}

}  // namespace kelto
