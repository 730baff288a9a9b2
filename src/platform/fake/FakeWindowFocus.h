#pragma once

#include "platform/WindowFocus.h"

#include <QList>
#include <QSet>

#include <atomic>

namespace kelto {

// A desktop of made-up windows: a test opens and closes them and sets the
// active one; activations of existing windows are recorded and make the
// window active, as a window manager would.
class FakeWindowFocus : public WindowFocus {
public:
    quint64 activeWindow() const override { return m_active; }
    bool exists(quint64 window) const override { return window != 0 && m_windows.contains(window); }
    void activate(quint64 window) override;
    qint64 activeProcessId() const override { return m_activeProcessId; }

    void openWindow(quint64 window) { m_windows.insert(window); }
    // Closing the active window leaves none active.
    void closeWindow(quint64 window);
    // Announces the change, as the desktop would.
    void setActiveWindow(quint64 window);
    // The process of the active window, set on its own (any thread).
    void setActiveProcessId(qint64 processId) { m_activeProcessId = processId; }
    // The windows asked for, in order; requests for missing windows are not among them.
    QList<quint64> activations() const { return m_activations; }

private:
    QSet<quint64> m_windows;
    quint64 m_active = 0;
    QList<quint64> m_activations;
    std::atomic<qint64> m_activeProcessId = 0;
};

}  // namespace kelto
