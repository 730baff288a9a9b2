/*
 * Counts viewers and runs one callback when the count leaves zero and another when it returns
 * there.
 */
#include "ui/kit/ViewerCount.h"

namespace kelto {

ViewerCount::ViewerCount(std::function<void()> start, std::function<void()> stop)
    : m_start(std::move(start)), m_stop(std::move(stop)) {}

void ViewerCount::add() {
    if (m_viewers++ == 0 && m_start)
        m_start();
}

void ViewerCount::remove() {
    if (m_viewers == 0)
        return;
    if (--m_viewers == 0 && m_stop)
        m_stop();
}

}  // namespace kelto
