/*
 * Holds what the card shows and stores each new value before emitting, so a slot that reads the
 * getters sees the new state.
 */
#include "model/panel/NotchSectionState.h"

namespace kelto {

void NotchSectionState::setName(const QString& name) {
    // Also stops a slot that sets the same name again from causing endless signals.
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged(name);
}

void NotchSectionState::setShowingSessions(bool showing) {
    if (showing == m_showingSessions)
        return;
    m_showingSessions = showing;
    Q_EMIT showingSessionsChanged(showing);
}

void NotchSectionState::setShowingShelf(bool showing) {
    if (showing == m_showingShelf)
        return;
    m_showingShelf = showing;
    Q_EMIT showingShelfChanged(showing);
}

}  // namespace kelto
