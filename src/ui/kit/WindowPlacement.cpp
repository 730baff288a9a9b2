/*
 * Positions windows by their frame, title bar included, against a screen's free area, and judges
 * visibility by the middle of that frame alone. keepOnScreen() joins the test and the move.
 */
#include "ui/kit/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kelto {

void WindowPlacement::centre(QWidget& window, const QScreen* screen) {
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    // A frame of 800 by 600 on a free area of 1920 by 1080 at the origin lands at 560, 240.
    QRect frame(QPoint(), window.frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

bool WindowPlacement::onScreen(const QWidget& window) {
    const QPoint middle = window.frameGeometry().center();
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::ranges::any_of(screens,
                               [middle](const QScreen* screen) { return screen->availableGeometry().contains(middle); });
}

bool WindowPlacement::seen(const QWidget& window) {
    return window.isVisible() && !window.isMinimized() && onScreen(window);
}

void WindowPlacement::keepOnScreen(QWidget& window) {
    if (!onScreen(window))
        centre(window, QGuiApplication::primaryScreen());
}

}  // namespace kelto
