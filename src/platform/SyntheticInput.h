#pragma once

#include "platform/MediaKeys.h"

#include <QPointF>
#include <QtGlobal>

namespace kelto {

// Input made by the program as a person's mouse and keyboard would make it,
// for developer runs that drive the program's own windows. Events reach the
// program the way real ones do, through the window system. Main thread.
class SyntheticInput {
public:
    enum class Button { Down, Dragged, Up };

    virtual ~SyntheticInput() = default;

    // Whether events can be made in this session at all.
    virtual bool isAvailable() const = 0;
    // The left button pressed, dragged to or released at `point`, in Qt's
    // global coordinates (top left of the primary display, y down). False
    // when no event could be made.
    virtual bool mouse(Button kind, QPointF point) = 0;
    // A key of the Mac key-code table (see MacKeyCodes) pressed or
    // released, with the command key held when `command` is set. False when
    // no event could be made (no such key on this keyboard, no session).
    virtual bool key(bool down, quint32 macKeyCode, bool command) = 0;
    // A volume, mute or brightness key pressed or released. False when no
    // event could be made (the keyboard has no such key, no session).
    virtual bool mediaKey(bool down, MediaKey key) = 0;
};

}  // namespace kelto
