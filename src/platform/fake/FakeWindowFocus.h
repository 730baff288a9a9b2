#pragma once

#include "platform/WindowFocus.h"

#include <QList>
#include <QSet>

namespace kelto {

// A desktop of made-up windows: a test opens and closes them and sets the
// active one; activations of existing windows are recorded and make the
// window active, as a window manager would.
class FakeWindowFocus : public WindowFocus {
public:
    quint64 activeWindow() const override { return m_active; }
    bool exists(quint64 window) const override { return window != 0 && m_windows.contains(window); }
    void activate(quint64 window) override;

    void openWindow(quint64 window) { m_windows.insert(window); }
    // Closing the active window leaves none active.
    void closeWindow(quint64 window);
    void setActiveWindow(quint64 window) { m_active = window; }
    // The windows asked for, in order; requests for missing windows are not among them.
    QList<quint64> activations() const { return m_activations; }

private:
    QSet<quint64> m_windows;
    quint64 m_active = 0;
    QList<quint64> m_activations;
};

}  // namespace kelto
