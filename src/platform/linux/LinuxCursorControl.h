#pragma once

#include "platform/CursorControl.h"

#include <QList>

#include <xcb/xcb.h>

namespace kelto {

// The X11 cursor, through Qt's xcb connection. Hiding and showing use the
// XFixes extension on every root window, so the cursor is hidden over every
// window of the display; the server shows it again should the program end
// without doing so. Points are converted between the y-up coordinates of
// the interface and Qt's screen coordinates through the primary screen.
// Without an X11 connection (the offscreen platform, a Wayland-native
// session) hiding and showing do nothing.
class LinuxCursorControl : public CursorControl {
public:
    QPointF location() const override;
    void warp(QPointF point) override;
    void hide() override;
    void show() override;
    void setAssociated(bool associated) override;
    bool allowBackgroundControl() override;

private:
    // Qt's connection once XFixes 4 (cursor hiding) is known to be there.
    xcb_connection_t* xfixesConnection();

    bool m_probed = false;
    xcb_connection_t* m_connection = nullptr;
};

}  // namespace kelto
