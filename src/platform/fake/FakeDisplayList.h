#pragma once

#include "platform/DisplayList.h"

namespace kelto {

// Displays a test sets; one 1920 × 1080 display until it does.
class FakeDisplayList : public DisplayList {
    Q_OBJECT

public:
    QList<DisplayScreen> screens() const override { return m_screens; }

    // Primary first; announces the change.
    void setScreens(const QList<DisplayScreen>& screens) {
        m_screens = screens;
        Q_EMIT changed();
    }

private:
    QList<DisplayScreen> m_screens{
        {QStringLiteral("fake-1"), QString(), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)}};
};

}  // namespace kelto
