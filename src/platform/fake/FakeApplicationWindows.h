#pragma once

#include "platform/ApplicationWindows.h"

#include <QList>
#include <QMap>
#include <QRectF>

namespace kelto {

// Windows of the program that a test makes up. Activating a shown window
// gives it the keyboard and makes the program active, as a window manager
// would; hiding the window that has the keyboard leaves none with it.
class FakeApplicationWindows : public ApplicationWindows {
    Q_OBJECT

public:
    bool active() const override { return m_active; }
    quint64 focusWindow() const override { return m_focus; }
    QList<ApplicationWindow> windows() const override;
    bool windowAt(QPointF qtPoint) const override;
    void activate(quint64 window) override;

    // Adds a window, or changes one, with its frame in Qt's coordinates.
    void place(const ApplicationWindow& window, const QRectF& frame);
    void setVisible(quint64 window, bool visible);
    void setFrame(quint64 window, const QRectF& frame);
    void remove(quint64 window);
    // Another program becomes active (false) or this one again (true).
    void setActive(bool active);
    void setFocusWindow(quint64 window);

    bool visible(quint64 window) const { return m_windows.value(window).window.visible; }
    // The windows activated, in order.
    const QList<quint64>& activations() const { return m_activations; }

private:
    struct Placed {
        ApplicationWindow window;
        QRectF frame;
    };

    QMap<quint64, Placed> m_windows;
    QList<quint64> m_order;  // in the order they were added
    quint64 m_focus = 0;
    bool m_active = false;
    QList<quint64> m_activations;
};

}  // namespace kelto
