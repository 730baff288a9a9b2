#pragma once

#include "model/panel/DragOutHold.h"

namespace kelto {

class NotchCardState;

// What holds the card open besides the pointer: the user's pin (with the
// keyboard, or quietly without it), a script that drives the card, an item
// dragged out of it; and whether the user turned to the card since it
// opened. Closing the card is the controller's: these are its reasons.
class NotchPanelPins {
public:
    explicit NotchPanelPins(NotchCardState& card);

    // Pins the card open at once, taking the keyboard or, quietly, leaving it
    // where it is.
    void pin(bool takeKeyboard);
    // Forgets the pin, its request and any drag-out hold.
    void forget();

    // Pinned without the keyboard.
    bool quiet() const { return m_quiet; }
    // A pin was asked for and not taken back (a warm-up leaves it standing).
    bool requested() const { return m_requested; }
    // A script opens and holds the card: the pointer and the keyboard leave
    // it alone.
    bool scripted() const { return m_scripted; }
    void setScripted(bool scripted) { m_scripted = scripted; }
    // Held open without the keyboard, by a quiet pin or a script.
    bool heldWithoutKeyboard() const { return m_quiet || m_scripted; }

    // The user pinned the card with the keyboard or clicked into it since it
    // opened (hovering alone does not count).
    bool userEngaged() const { return m_userEngaged; }
    void engage() { m_userEngaged = true; }
    void disengage() { m_userEngaged = false; }

    DragOutHold dragOutHold() const { return m_dragOutHold; }
    // Pins an open card while something is dragged out of it; false when it
    // is closed or already held.
    bool holdForDragOut();
    // Follows the pointer while a drag-out hold lasts (and no button is
    // held): true once the pointer came back into the zone and left it again,
    // which closes the card.
    bool followPointer(bool inZone, bool buttonHeld);

private:
    NotchCardState& m_card;
    bool m_quiet = false;
    bool m_requested = false;
    bool m_scripted = false;
    bool m_userEngaged = false;
    DragOutHold m_dragOutHold = DragOutHold::None;
};

}  // namespace kelto
