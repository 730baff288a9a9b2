#include "model/panel/NotchDisplays.h"

#include "core/ScreenCoordinates.h"
#include "model/panel/NotchGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelto {

NotchDisplays::NotchDisplays(QObject* parent) : QObject(parent) {
    reload();
    watchScreens();
}

QPointF NotchDisplays::toYUp(QPointF p) const { return ScreenCoordinates::toYUp(p, m_primaryGeometry); }

QRectF NotchDisplays::toYUp(const QRectF& r) const { return ScreenCoordinates::toYUp(r, m_primaryGeometry); }

QRectF NotchDisplays::toQt(const QRectF& r) const { return ScreenCoordinates::toQt(r, m_primaryGeometry); }

void NotchDisplays::setFixed(const QList<NotchDisplay>& displays, const QRectF& primaryGeometry) {
    m_fixed = true;
    m_displays = displays;
    m_primaryGeometry = primaryGeometry;
    keepQtGeometries();
    Q_EMIT changed();
}

QList<NotchDisplay> NotchDisplays::fromScreens(QRectF* primaryGeometry) {
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    *primaryGeometry = primary ? QRectF(primary->geometry()) : QRectF();
    QList<NotchDisplay> displays;
    for (QScreen* screen : screens) {
        NotchDisplay display;
        display.frame = ScreenCoordinates::toYUp(QRectF(screen->geometry()), *primaryGeometry);
        display.visibleFrame = ScreenCoordinates::toYUp(QRectF(screen->availableGeometry()), *primaryGeometry);
        display.id = notchDisplayId(screen->name(), screen->serialNumber());
        displays.append(display);
    }
    return displays;
}

void NotchDisplays::keepQtGeometries() {
    m_qtGeometries.clear();
    for (const NotchDisplay& display : m_displays)
        m_qtGeometries.append(toQt(display.frame));
}

void NotchDisplays::reload() {
    if (m_fixed || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    m_displays = fromScreens(&m_primaryGeometry);
    keepQtGeometries();
}

void NotchDisplays::watchScreens() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    auto onChange = [this] {
        if (m_fixed)
            return;
        reload();
        Q_EMIT changed();
    };
    auto watch = [this, onChange](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, onChange);
        connect(screen, &QScreen::availableGeometryChanged, this, onChange);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(application, &QGuiApplication::screenAdded, this, [watch, onChange](QScreen* screen) {
        watch(screen);
        onChange();
    });
    connect(application, &QGuiApplication::screenRemoved, this, onChange);
    connect(application, &QGuiApplication::primaryScreenChanged, this, onChange);
}

}  // namespace kelto
