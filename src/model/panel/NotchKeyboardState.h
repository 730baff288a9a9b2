#pragma once

#include <QObject>

namespace kelto {

// What the keyboard asks of the notch's views: whether Ctrl is held over the
// open card (the views then show the page numbers) and the number keys that
// pick a session in the sessions list.
class NotchKeyboardState : public QObject {
    Q_OBJECT

public:
    // A number-key request for the sessions list. Each request raises
    // `count`, so two equal requests in a row still change the value.
    struct WheelStep {
        int count = 0;
        int direction = 0;
        bool operator==(const WheelStep&) const = default;
    };

    using QObject::QObject;

    bool commandHeld() const { return m_commandHeld; }
    void setCommandHeld(bool held);
    WheelStep sessionKey() const { return m_sessionKey; }
    void requestSessionKey(int number);

Q_SIGNALS:
    void commandHeldChanged(bool held);
    void sessionKeyChanged(kelto::NotchKeyboardState::WheelStep step);

private:
    bool m_commandHeld = false;
    WheelStep m_sessionKey;
};

}  // namespace kelto
