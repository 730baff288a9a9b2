#pragma once

#include "platform/ApplicationWindows.h"

class QWindow;

namespace kelto {

// The program's windows as Qt's platform plugin knows them: Qt's focus
// window, its application state and its top-level windows.
class LinuxApplicationWindows : public ApplicationWindows {
    Q_OBJECT

public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxApplicationWindows();

    bool active() const override;
    quint64 focusWindow() const override;
    QList<ApplicationWindow> windows() const override;
    bool windowAt(QPointF qtPoint) const override;
    void activate(quint64 window) override;

private:
    static QWindow* find(quint64 window);
};

}  // namespace kelto
