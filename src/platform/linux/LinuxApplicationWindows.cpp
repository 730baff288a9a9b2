/*
 * Reports the program's own windows and focus from Qt's state, and raises a window by its native
 * id. Each query reads Qt afresh and keeps no list, so ids are resolved again at the time of use.
 * Without a QGuiApplication the queries give false, 0 or an empty list.
 */
#include "platform/linux/LinuxApplicationWindows.h"

#include "platform/linux/GuiApplication.h"

#include <QGuiApplication>
#include <QWindow>

namespace kelto {

namespace {

// A window's native id without making one: a window that was never shown
// has no platform window, and asking winId() would create it.
quint64 idOf(const QWindow* window) { return window && window->handle() ? quint64(window->winId()) : 0; }

}  // namespace

// Signals are connected only here: an object made before the application exists never reports a
// change.
LinuxApplicationWindows::LinuxApplicationWindows() {
    QGuiApplication* application = guiApplication();
    if (!application)
        return;
    connect(application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { Q_EMIT activeChanged(state == Qt::ApplicationActive); });
    connect(application, &QGuiApplication::focusWindowChanged, this, &ApplicationWindows::focusWindowChanged);
}

bool LinuxApplicationWindows::active() const {
    return guiApplication() && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

quint64 LinuxApplicationWindows::focusWindow() const {
    return guiApplication() ? idOf(QGuiApplication::focusWindow()) : 0;
}

QList<ApplicationWindow> LinuxApplicationWindows::windows() const {
    QList<ApplicationWindow> list;
    if (!guiApplication())
        return list;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        // Id 0 means no platform window yet; such windows are left out, since callers could not
        // address them.
        if (const quint64 id = idOf(window))
            list.append({.id = id,
                         .visible = window->isVisible(),
                         .minimized = window->windowState() == Qt::WindowMinimized,
                         .ordinary = window->type() == Qt::Window || window->type() == Qt::Dialog,
                         .popup = window->type() == Qt::Popup});
    }
    return list;
}

bool LinuxApplicationWindows::windowAt(QPointF qtPoint) const {
    return guiApplication() && QGuiApplication::topLevelAt(qtPoint.toPoint()) != nullptr;
}

// 0 must be refused first: idOf() gives 0 for each window never shown, so the search would return
// an arbitrary one of them.
QWindow* LinuxApplicationWindows::find(quint64 window) {
    if (window == 0 || !guiApplication())
        return nullptr;
    for (QWindow* candidate : QGuiApplication::topLevelWindows())
        if (idOf(candidate) == window)
            return candidate;
    return nullptr;
}

void LinuxApplicationWindows::activate(quint64 window) {
    // An id whose window has closed since it was listed finds nothing, and the call does nothing.
    if (QWindow* found = find(window)) {
        found->raise();
        found->requestActivate();
    }
}

}  // namespace kelto
