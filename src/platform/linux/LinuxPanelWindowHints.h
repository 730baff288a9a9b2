#pragma once

#include "platform/PanelWindowHints.h"

#include <QCoreApplication>
#include <QPointer>

#include <xcb/xcb.h>

#include <array>

namespace kelto {

// Panel hints through the extended window manager hints and the X shape
// extension, on the X connection of Qt's xcb platform (the panel is one of
// Qt's windows). Hints go into the window's properties while it is not
// mapped; once mapped, the window manager owns them, so they are asked for
// with client messages instead. The blur behind the panel is KWin's
// _KDE_NET_WM_BLUR_BEHIND_REGION property, which other compositors ignore.
// Without X11 every call does nothing.
class LinuxPanelWindowHints : public PanelWindowHints {
public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxPanelWindowHints();

    void applyPanelHints(quint64 window) override;
    void setInputRegion(quint64 window, const QRegion& region) override;
    void setBlurRegion(quint64 window, const QRegion& region) override;
    bool compositing() const override;
    // X11 lets every client read every window's contents: no window can keep
    // itself out of a capture.
    bool canHideFromCapture() const override { return false; }

private:
    struct Atoms {
        xcb_atom_t desktop = XCB_ATOM_NONE;
        xcb_atom_t state = XCB_ATOM_NONE;
        xcb_atom_t sticky = XCB_ATOM_NONE;
        xcb_atom_t above = XCB_ATOM_NONE;
        xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
        xcb_atom_t skipPager = XCB_ATOM_NONE;
        xcb_atom_t compositingManager = XCB_ATOM_NONE;
        xcb_atom_t blurBehind = XCB_ATOM_NONE;
    };

    xcb_connection_t* connection() const;
    bool isMapped(xcb_window_t window) const;
    void writeHints(xcb_window_t window);
    void requestHints(xcb_window_t window);
    void sendToWindowManager(xcb_window_t window, xcb_atom_t type, std::array<uint32_t, 5> data);

    QPointer<QCoreApplication> m_application;  // the connection lives as long as it
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    bool m_shapeAvailable = false;
    Atoms m_atoms;
};

}  // namespace kelto
