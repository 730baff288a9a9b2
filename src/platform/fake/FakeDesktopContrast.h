#pragma once

#include "platform/DesktopContrast.h"

namespace kelto {

// The desktop's contrast setting driven by hand: available, normal
// contrast, until the test says otherwise.
class FakeDesktopContrast : public DesktopContrast {
    Q_OBJECT

public:
    bool isAvailable() const override { return true; }
    bool increasedContrast() const override { return m_increased; }

    // Reported when it changes, as the desktop's own change would be.
    void setIncreasedContrast(bool increased) {
        if (increased == m_increased)
            return;
        m_increased = increased;
        Q_EMIT increasedContrastChanged(increased);
    }

private:
    bool m_increased = false;
};

}  // namespace kelto
