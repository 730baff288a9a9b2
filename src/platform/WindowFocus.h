#pragma once

#include "platform/PlatformService.h"

#include <QtGlobal>

namespace kelto {

// The desktop's active window, so the panel can hand the keyboard back to
// the window that had it. Windows are the desktop's native window ids.
// Main thread only.
class WindowFocus : public PlatformService {
    Q_OBJECT

public:
    // The window the desktop reports as active; 0 when none or unknown.
    virtual quint64 activeWindow() const = 0;
    // Whether `window` still exists and is mapped (not withdrawn or iconified).
    virtual bool exists(quint64 window) const = 0;
    // Asks the window manager to activate `window`, as a pager or task bar
    // would on the user's behalf; nothing for 0 or a window that is gone.
    virtual void activate(quint64 window) = 0;

    // The process the active window names as its own (_NET_WM_PID); 0 when
    // there is no active window or it names none. Unlike the calls above,
    // this one may be made on any thread.
    virtual qint64 activeProcessId() const = 0;

Q_SIGNALS:
    // The desktop made another window active. Only backends that can watch
    // the active window send it.
    void activeWindowChanged();
};

}  // namespace kelto
