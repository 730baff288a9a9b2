#pragma once

#include "platform/SyntheticInput.h"

namespace kelto {

// Synthetic input through the X test extension on Qt's own X connection:
// the X server handles the events as a device's, so they move the pointer
// and reach every client (the program's windows, its key grabs) the way a
// person's input does. Without X11 under Qt nothing can be made.
class XTestInput : public SyntheticInput {
public:
    bool isAvailable() const override;
    bool mouse(Button kind, QPointF point) override;
    bool key(bool down, quint32 macKeyCode, bool command) override;
    bool mediaKey(bool down, MediaKey key) override;
};

}  // namespace kelto
