/*
 * Tests and records the time under one lock, so two threads cannot both win; a refusal leaves it
 * unchanged.
 */
#include "model/usage/GrokMenuSpacing.h"

#include "core/Clock.h"

namespace kelto {

bool GrokMenuSpacing::claim(const Clock& clock) {
    std::lock_guard lock(m_mutex);
    const double now = clock.bootSeconds();
    if (m_last && now - *m_last < m_seconds)
        return false;
    m_last = now;
    return true;
}

}  // namespace kelto
