/*
 * Counts only starts from the stopped state; a change made while stopped is not reported on
 * starting.
 */
#include "platform/fake/FakeCapsLock.h"

namespace kelto {

void FakeCapsLock::start() {
    if (m_started)
        return;
    m_started = true;
    ++m_startCount;
}

void FakeCapsLock::set(bool on) {
    if (on == m_on)
        return;
    m_on = on;
    if (m_started)
        Q_EMIT changed(on);
}

}  // namespace kelto
