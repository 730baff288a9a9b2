#pragma once

#include "platform/PlatformService.h"

#include <QList>
#include <QPointF>
#include <QtGlobal>

namespace kelto {

// One of this program's own top-level windows.
struct ApplicationWindow {
    quint64 id = 0;  // the native window id, as the window hints take it
    bool visible = false;
    bool minimized = false;
    // A plain window or a dialog, not a tool window, pop-up or tooltip.
    bool ordinary = false;
    // A pop-up menu or list, which holds the keyboard while it is open.
    bool popup = false;

    bool operator==(const ApplicationWindow&) const = default;
};

// This program's own windows and their keyboard focus: which of them has it,
// whether the program is the desktop's active one, and handing it to one of
// them. Windows are named by their native ids; one not yet shown has none
// and is not listed. Main thread only.
class ApplicationWindows : public PlatformService {
    Q_OBJECT

public:
    // One of the program's windows is the desktop's active window.
    virtual bool active() const = 0;
    // The program's window that has the keyboard; 0 when none has.
    virtual quint64 focusWindow() const = 0;
    // The program's shown top-level windows.
    virtual QList<ApplicationWindow> windows() const = 0;
    // Whether one of the program's windows lies under `qtPoint` (Qt's
    // screen coordinates).
    virtual bool windowAt(QPointF qtPoint) const = 0;
    // Raises `window` and asks for the keyboard for it; nothing for a window
    // that is gone.
    virtual void activate(quint64 window) = 0;

Q_SIGNALS:
    void activeChanged(bool active);
    void focusWindowChanged();
};

}  // namespace kelto
