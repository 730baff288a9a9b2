#pragma once

#include "platform/PlatformService.h"

#include <QPointF>

namespace kelto {

// The mouse cursor of the desktop, for carrying the pointer across a camera
// housing. Points are in the displays' y-up coordinates (points, origin at
// the bottom-left corner of the primary display), the same coordinates the
// notch geometry uses; a backend converts to and from its own.
class CursorControl : public PlatformService {
    Q_OBJECT

public:
    // Where the pointer is now.
    virtual QPointF location() const = 0;
    // Moves the cursor to `point` without producing a mouse movement.
    virtual void warp(QPointF point) = 0;
    // Hides and shows the cursor; each hide is undone by exactly one show.
    virtual void hide() = 0;
    virtual void show() = 0;
    // Whether moving the mouse moves the cursor. Uncoupled, the mouse still
    // reports its movements while the cursor stays put.
    virtual void setAssociated(bool associated) = 0;
    // Lets the program hide the cursor while another application is active;
    // true when that is possible. Callers ask once per process.
    virtual bool allowBackgroundControl() = 0;
};

}  // namespace kelto
