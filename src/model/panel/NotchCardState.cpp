/*
 * Keeps the card's flags and turns each real change into signals. Every setter goes through
 * setFlag(), whose result tells whether keyboardFlagsChanged() must follow; hovering and pinned
 * also share one latency activity, which updateLatency() begins and ends.
 */
#include "model/panel/NotchCardState.h"

#include "core/Localization.h"
#include "platform/ProcessActivities.h"

namespace kelto {

NotchCardState::NotchCardState(ProcessActivities& activities, QObject* parent)
    : QObject(parent), m_activities(activities) {}

NotchCardState::~NotchCardState() {
    // The id is lost with this object, so an activity still running has to be ended here.
    if (m_latencyActivity != 0)
        m_activities.end(m_latencyActivity);
}

bool NotchCardState::setFlag(bool& field, bool value, void (NotchCardState::*signal)(bool)) {
    if (field == value)
        return false;
    field = value;
    // The field is written first, so a slot that reads the getter already sees the new value.
    Q_EMIT(this->*signal)(value);
    return true;
}

void NotchCardState::setHovering(bool hovering) {
    const bool changed = setFlag(m_hovering, hovering, &NotchCardState::hoveringChanged);
    // Runs before keyboardFlagsChanged(), whose slots therefore find holdsLatencyActivity() up to
    // date.
    updateLatency();
    if (changed)
        Q_EMIT keyboardFlagsChanged();
}

void NotchCardState::setPinned(bool pinned) {
    const bool changed = setFlag(m_pinned, pinned, &NotchCardState::pinnedChanged);
    updateLatency();
    if (changed)
        Q_EMIT keyboardFlagsChanged();
}

void NotchCardState::setTyping(bool typing) {
    if (setFlag(m_typing, typing, &NotchCardState::typingChanged))
        Q_EMIT keyboardFlagsChanged();
}

void NotchCardState::setEditing(bool editing) {
    if (setFlag(m_editing, editing, &NotchCardState::editingChanged))
        Q_EMIT keyboardFlagsChanged();
}

void NotchCardState::setPresenting(bool presenting) {
    if (setFlag(m_presenting, presenting, &NotchCardState::presentingChanged))
        Q_EMIT keyboardFlagsChanged();
}

void NotchCardState::setInstant(bool instant) { setFlag(m_instant, instant, &NotchCardState::instantChanged); }

// An id of 0 means that no activity runs. Pinning a hovered card and then leaving it keeps the
// same activity, because one of the two flags stays set throughout.
void NotchCardState::updateLatency() {
    const bool open = m_hovering || m_pinned;
    if (open && m_latencyActivity == 0) {
        m_latencyActivity = m_activities.begin(L("Notch geöffnet"));
    } else if (!open && m_latencyActivity != 0) {
        m_activities.end(m_latencyActivity);
        m_latencyActivity = 0;
    }
}

}  // namespace kelto
