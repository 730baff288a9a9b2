/*
 * Records the reasons for holding the card as flags here and mirrors the pin onto the shared card
 * state. A drag-out hold goes from None to Holding in holdForDragOut(), then to Back in
 * followPointer(), which only reports that the card should close. forget() clears the flags and
 * the hold but leaves the card state pinned.
 */
#include "model/panel/NotchPanelPins.h"

#include "core/DragLog.h"
#include "model/panel/NotchCardState.h"

#include <QString>

namespace kelto {

NotchPanelPins::NotchPanelPins(NotchCardState& card) : m_card(card) {}

void NotchPanelPins::pin(bool takeKeyboard) {
    m_quiet = !takeKeyboard;
    m_requested = true;
    // Only raised here: a later quiet pin keeps an earlier engagement, and disengage() alone
    // clears it.
    m_userEngaged = m_userEngaged || takeKeyboard;
    m_card.setInstant(true);
    m_card.setPinned(true);
}

void NotchPanelPins::forget() {
    m_quiet = false;
    m_requested = false;
    m_dragOutHold = DragOutHold::None;
}

bool NotchPanelPins::holdForDragOut() {
    if (!(m_card.hovering() || m_card.pinned()) || m_dragOutHold != DragOutHold::None)
        return false;
    DragLog::note(QStringLiteral("dragged out of the card — card stays"));
    m_dragOutHold = DragOutHold::Holding;
    m_card.setPinned(true);
    return true;
}

bool NotchPanelPins::followPointer(bool inZone, bool buttonHeld) {
    if (m_dragOutHold == DragOutHold::None || buttonHeld)
        return false;
    if (inZone) {
        m_dragOutHold = DragOutHold::Back;
        return false;
    }
    // Still Holding, a pointer outside changes nothing, since the drag itself led it out. Outside,
    // inside, outside gives false, false (now Back), true.
    if (m_dragOutHold == DragOutHold::Back) {
        DragLog::note(QStringLiteral("back in the notch and out again — card closes"));
        return true;
    }
    return false;
}

}  // namespace kelto
