#pragma once

#include "platform/WindowFocus.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

#include <xcb/xcb.h>

namespace kelto {

class XcbConnection;

// The active window as the window manager publishes it on the root window
// (_NET_ACTIVE_WINDOW, extended window manager hints), read and requested
// on the X connection of Qt's xcb platform. Without a window manager that
// publishes it there is no active window, and activation requests go
// unanswered. Without X11 nothing is active and nothing exists.
//
// Changes of the active window are watched on a connection of its own, so
// that listening to the root window's properties leaves Qt's event mask alone.
class LinuxWindowFocus : public WindowFocus {
public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxWindowFocus();
    ~LinuxWindowFocus() override;

    // Only an X11 session has windows to ask about.
    bool isAvailable() const override;
    quint64 activeWindow() const override;
    bool exists(quint64 window) const override;
    void activate(quint64 window) override;
    qint64 activeProcessId() const override;

private:
    xcb_connection_t* connection() const;
    void watchActiveWindow();

    QPointer<QCoreApplication> m_application;  // the connection lives as long as it
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_activeWindowAtom = XCB_ATOM_NONE;
    xcb_atom_t m_processIdAtom = XCB_ATOM_NONE;
    std::unique_ptr<XcbConnection> m_watch;
};

}  // namespace kelto
