/*
 * Each registration first drops the previous one, which counts as an unregister, so at most one
 * combination is held even when the new one is refused.
 */
#include "platform/fake/FakeGlobalHotKey.h"

namespace kelto {

GlobalHotKey::Registration FakeGlobalHotKey::registerCombo(const HotKeyCombo& combo) {
    unregister();
    m_requests.append(combo);
    if (m_answer == Registration::Registered)
        m_registered = combo;
    return m_answer;
}

void FakeGlobalHotKey::unregister() {
    if (!m_registered)
        return;
    m_registered.reset();
    ++m_unregisterCount;
}

void FakeGlobalHotKey::press() {
    if (m_registered)
        reportPress();
}

}  // namespace kelto
