#pragma once

#include "platform/PlatformService.h"

#include <QRegion>
#include <QtGlobal>

namespace kelto {

// What makes a top-level window behave as the notch panel towards the
// window manager and the pointer. Windows are native window ids (a
// QWindow's winId()). Main thread only.
class PanelWindowHints : public PlatformService {
    Q_OBJECT

public:
    // Shown on every workspace, above other windows, left out of task bars
    // and pagers. Call once the window exists; calling it again (after each
    // time it is shown) is harmless.
    virtual void applyPanelHints(quint64 window) = 0;
    // Only `region` (window coordinates, device-independent pixels) takes
    // pointer input; presses elsewhere in the window reach whatever lies
    // below it. An empty region takes no input at all.
    virtual void setInputRegion(quint64 window, const QRegion& region) = 0;
    // Asks the compositor to blur what lies behind `region` (window
    // coordinates, device-independent pixels), so translucent drawing there
    // reads as frosted glass; an empty region asks for no blur. Compositors
    // that do not blur behind windows ignore it.
    virtual void setBlurRegion(quint64 window, const QRegion& region) = 0;
    // Whether a compositing manager runs, so translucent drawing shows.
    virtual bool compositing() const = 0;
    // Whether a window can be kept out of screen sharing and recordings.
    virtual bool canHideFromCapture() const = 0;
};

}  // namespace kelto
