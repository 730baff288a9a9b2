/*
 * Watches a view for its first show event and from then on turns its page's activity into
 * alternating start and stop calls.
 */
#include "ui/kit/WhileShowing.h"

#include "ui/kit/PageActivity.h"

#include <QEvent>
#include <QWidget>

namespace kelto {

WhileShowing::WhileShowing(QWidget& view, std::function<void()> start, std::function<void()> stop)
    : QObject(&view), m_view(view), m_start(std::move(start)), m_stop(std::move(stop)) {
    view.installEventFilter(this);
}

WhileShowing::~WhileShowing() {
    if (m_running && m_stop)
        m_stop();
}

void WhileShowing::reconsider() {
    // Page changes before the first show are ignored; the show event asks for the page's state
    // itself.
    if (!m_appeared)
        return;
    const bool active = PageActivity::isActive(m_view);
    if (active == m_running)
        return;
    // Updated before the callback, so a reconsider() made from inside it does not repeat the same
    // action.
    m_running = active;
    const auto& action = active ? m_start : m_stop;
    if (action)
        action();
}

bool WhileShowing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_view && event->type() == QEvent::Show && !m_appeared) {
        m_appeared = true;
        reconsider();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelto
