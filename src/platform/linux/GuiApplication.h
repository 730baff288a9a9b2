#pragma once

#include <QGuiApplication>

namespace kelto {

// The running GUI application, or null in a process without one (a plain
// QCoreApplication, or before the application object exists): the screen and
// window calls of QGuiApplication must not be made then.
inline QGuiApplication* guiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

}  // namespace kelto
