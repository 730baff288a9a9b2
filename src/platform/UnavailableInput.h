#pragma once

#include "platform/SyntheticInput.h"

namespace kelto {

// Synthetic input where the session offers none: every event is refused.
class UnavailableInput : public SyntheticInput {
public:
    bool isAvailable() const override { return false; }
    bool mouse(Button, QPointF) override { return false; }
    bool key(bool, quint32, bool) override { return false; }
    bool mediaKey(bool, MediaKey) override { return false; }
};

}  // namespace kelto
