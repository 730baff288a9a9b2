#include "platform/fake/FakeWindowFocus.h"

namespace kelto {

void FakeWindowFocus::activate(quint64 window) {
    if (!exists(window))
        return;
    m_activations.append(window);
    m_active = window;
}

void FakeWindowFocus::closeWindow(quint64 window) {
    m_windows.remove(window);
    if (m_active == window)
        m_active = 0;
}

}  // namespace kelto
