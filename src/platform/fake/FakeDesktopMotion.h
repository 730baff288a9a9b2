#pragma once

#include "platform/DesktopMotion.h"

namespace kelto {

// The desktop's reduce-motion setting driven by hand: available, animations
// on, until the test says otherwise.
class FakeDesktopMotion : public DesktopMotion {
    Q_OBJECT

public:
    bool isAvailable() const override { return m_available; }
    bool reduceMotion() const override { return m_reduce; }

    // Reported when it changes, as the desktop's own change would be.
    void setReduceMotion(bool reduce) {
        if (reduce == m_reduce)
            return;
        m_reduce = reduce;
        Q_EMIT reduceMotionChanged(reduce);
    }
    void setAvailable(bool available) {
        if (available == m_available)
            return;
        m_available = available;
        Q_EMIT availabilityChanged(available);
    }

private:
    bool m_available = true;
    bool m_reduce = false;
};

}  // namespace kelto
