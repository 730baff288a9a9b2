#pragma once

#include "platform/PlatformService.h"

#include <QList>
#include <QRect>
#include <QString>

namespace kelto {

// One connected display as the window system describes it, in Qt's screen
// coordinates (origin top-left of the primary display, y down).
struct DisplayScreen {
    QString name;          // the connector, e.g. "DP-1"
    QString serialNumber;  // empty when the monitor reports none
    QRect geometry;
    QRect availableGeometry;  // without the desktop's panels

    bool operator==(const DisplayScreen&) const = default;
};

// The connected displays, primary first. Main thread only.
class DisplayList : public PlatformService {
    Q_OBJECT

public:
    virtual QList<DisplayScreen> screens() const = 0;

Q_SIGNALS:
    // A display came or went, the primary one changed, or one's geometry or
    // work area did.
    void changed();
};

}  // namespace kelto
