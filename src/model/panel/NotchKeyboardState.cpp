/*
 * Stores the held flag and the latest number request, signalling flag changes only but every
 * number request.
 */
#include "model/panel/NotchKeyboardState.h"

namespace kelto {

void NotchKeyboardState::setCommandHeld(bool held) {
    if (held == m_commandHeld)
        return;
    m_commandHeld = held;
    Q_EMIT commandHeldChanged(held);
}

void NotchKeyboardState::requestSessionKey(int number) {
    m_sessionKey = {m_sessionKey.count + 1, number};
    Q_EMIT sessionKeyChanged(m_sessionKey);
}

}  // namespace kelto
