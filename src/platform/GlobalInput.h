#pragma once

#include "platform/PlatformService.h"

#include <QPointF>

namespace kelto {

// What happened to the pointer: a move with no button held, a move with the
// left or the right button held, or a press or release of either button.
enum class PointerEventKind { Moved, LeftDragged, RightDragged, LeftDown, LeftUp, RightDown, RightUp };

// Watches the pointer, its buttons and the keyboard modifiers of the whole
// desktop, whichever application's window they act on. Event driven: while
// nothing moves and nothing is pressed, nothing runs. Locations are in Qt's
// global coordinates (device-independent pixels, y down). Main thread only.
class GlobalInput : public PlatformService {
    Q_OBJECT

public:
    // False when the session offers no global input monitoring (no X11, or
    // an X server without the input extension it needs).
    bool isAvailable() const override = 0;
    // Begins watching; calling it again while watching changes nothing.
    virtual void start() = 0;
    virtual void stop() = 0;

    // The last known state, as of the latest event (no round trip).
    virtual QPointF pointerLocation() const = 0;
    virtual Qt::MouseButtons pressedButtons() const = 0;
    virtual Qt::KeyboardModifiers modifiers() const = 0;

    // The pointer seen at `location` by one of the program's own windows. A
    // pointer put somewhere without an input device (warped by a keyboard
    // pointer tool or a window manager) moves no device, so nothing else
    // tells the monitor. Reported as a move when it differs from the last
    // known location.
    virtual void notePointer(QPointF location) = 0;
    // Asks where the pointer is now, without waiting, and reports a move
    // when it has moved: for a pointer that left the program's windows to a
    // place no event names.
    virtual void refreshPointer() = 0;

    // How a move with `buttons` held counts: a left drag when the left
    // button is held, else a right drag when the right one is, else a move.
    static PointerEventKind motionKind(Qt::MouseButtons buttons);

Q_SIGNALS:
    // `buttons` are the buttons held after the event.
    void pointerEvent(kelto::PointerEventKind kind, QPointF location, Qt::MouseButtons buttons);
    // A scroll wheel turned (or a smooth-scrolling device scrolled) at
    // `location`: `notches` counts wheel notches, fractions for smooth
    // devices, with the signs of Qt's angle deltas (y > 0 away from the
    // user, x > 0 to the left).
    void wheelTurned(QPointF location, QPointF notches);
    // Only when the held modifiers differ from the last reported ones.
    void modifiersChanged(Qt::KeyboardModifiers modifiers);
};

}  // namespace kelto
