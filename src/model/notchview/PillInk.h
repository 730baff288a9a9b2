#pragma once

#include <QObject>

namespace kelto {

// Whether the glass under the pills renders light, so that their white
// text must be drawn dark. Only live glass that can tell how light its
// backdrop is may set it; nothing on this platform can, so it stays dark
// unless such a probe is added. One instance for the program.
class PillInk : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool light() const { return m_light; }
    // Announced only when the value changes.
    void setLight(bool light) {
        if (light == m_light)
            return;
        m_light = light;
        Q_EMIT lightChanged(light);
    }

Q_SIGNALS:
    void lightChanged(bool light);

private:
    bool m_light = false;
};

}  // namespace kelto
