#pragma once

#include "platform/CapsLock.h"

namespace kelto {

// Caps lock driven by hand: the state follows the test at once; changes are
// reported only while started, as a real watcher reports nothing while stopped.
class FakeCapsLock : public CapsLock {
    Q_OBJECT

public:
    bool isAvailable() const override { return true; }
    void start() override;
    void stop() override { m_started = false; }
    bool isStarted() const override { return m_started; }
    bool isOn() const override { return m_on; }

    int startCount() const { return m_startCount; }
    // Switches caps lock; reported when it changes and the fake is started.
    void set(bool on);

private:
    bool m_on = false;
    bool m_started = false;
    int m_startCount = 0;
};

}  // namespace kelto
