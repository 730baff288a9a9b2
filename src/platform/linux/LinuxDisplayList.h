#pragma once

#include "platform/DisplayList.h"

class QScreen;

namespace kelto {

// The screens of the running application (Qt's platform plugin: the X
// server's outputs under xcb). Without a GUI application there are none.
class LinuxDisplayList : public DisplayList {
    Q_OBJECT

public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxDisplayList();

    QList<DisplayScreen> screens() const override;

private:
    void watch(QScreen* screen);
};

}  // namespace kelto
