/*
 * Turns Qt's screen signals into one change notice and answers queries with a fresh list. Nothing
 * is cached: a listener told of a change has to call for the screens again.
 */
#include "platform/linux/LinuxDisplayList.h"

#include "platform/linux/GuiApplication.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelto {

LinuxDisplayList::LinuxDisplayList() {
    QGuiApplication* application = guiApplication();
    if (!application)
        return;
    // Screens already present raise no screenAdded, so their geometry signals are connected here;
    // later ones get the same in the handler below.
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        Q_EMIT changed();
    });
    connect(application, &QGuiApplication::screenRemoved, this, &DisplayList::changed);
    connect(application, &QGuiApplication::primaryScreenChanged, this, &DisplayList::changed);
}

void LinuxDisplayList::watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &DisplayList::changed);
    connect(screen, &QScreen::availableGeometryChanged, this, &DisplayList::changed);
}

QList<DisplayScreen> LinuxDisplayList::screens() const {
    if (!guiApplication())
        return {};
    // The primary screen is moved to the front, the others keep Qt's order: A, B, C with B primary
    // becomes B, A, C.
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    QList<DisplayScreen> list;
    for (const QScreen* screen : std::as_const(screens))
        list.append({screen->name(), screen->serialNumber(), screen->geometry(), screen->availableGeometry()});
    return list;
}

}  // namespace kelto
