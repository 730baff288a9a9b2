/*
 * Turns modifier changes and key presses into actions on the card, its sections and the shelf. A
 * press runs through an ordered list of rules, and the first match uses it up; false means no rule
 * wanted it. Modifier changes take a separate path that also moves keyboard focus. Page and shelf
 * work goes through the hooks, whose defaults do nothing.
 */
#include "model/panel/NotchKeys.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/PanelWindow.h"


namespace kelto {

namespace {
// The keypad flag says where a key sits, not what the user holds.
Qt::KeyboardModifiers held(Qt::KeyboardModifiers modifiers) { return modifiers & ~Qt::KeypadModifier; }

// The digit 1 … 9 the key types, 0 for anything else.
int digit(const NotchKeyPress& press) {
    if (press.key >= Qt::Key_1 && press.key <= Qt::Key_9)
        return press.key - Qt::Key_0;
    return 0;
}
}  // namespace

NotchKeys::NotchKeys(NotchPanelController& controller) : m_controller(controller) {}

void NotchKeys::modifiersChanged(Qt::KeyboardModifiers modifiers) {
    NotchChrome& chrome = m_controller.chrome();
    const bool commandHeld = modifiers.testFlag(Qt::ControlModifier) &&
                             NotchSettings::commandDigits.value(m_controller.defaults()) &&
                             (chrome.card().hovering() || chrome.card().typing() || chrome.card().pinned());
    // Repeated reports of the same state stop here, so focus is taken or released only when the
    // state flips.
    if (commandHeld == chrome.keyboard().commandHeld())
        return;
    // Set before the panel check, so the flag stays right even without a window.
    chrome.keyboard().setCommandHeld(commandHeld);
    PanelWindow* panel = m_controller.panel();
    if (!panel)
        return;
    if (commandHeld) {
        if (!m_controller.surface().hasKeyboard())
            m_controller.surface().activate();
    } else if (!chrome.card().typing() && !chrome.card().pinned()) {
        // A card being typed in or pinned keeps the keyboard after Ctrl is let go.
        m_controller.focus().releaseKeyboard();
    }
}

bool NotchKeys::keyPressed(const NotchKeyPress& press) {
    NotchChrome& chrome = m_controller.chrome();
    const bool escape = press.key == Qt::Key_Escape;
    // Page editing comes first, so Escape cancels the edit and leaves the card's pin alone. While
    // typing, both Escape rules are passed over.
    if (escape && m_controller.pageEditing().pageId() && !chrome.card().typing()) {
        m_controller.pageEditing().cancel();
        return true;
    }
    if (escape && chrome.cardOpen() && !chrome.card().typing()) {
        m_controller.setPinned(false, true);
        return true;
    }
    const int number = digit(press);
    // The raw modifiers must be empty, so a digit carrying the keypad flag picks no session.
    if (held(press.modifiers) == Qt::NoModifier && press.modifiers == Qt::NoModifier && number != 0 &&
        chrome.section().showingSessions() && !chrome.card().typing()) {
        chrome.keyboard().requestSessionKey(number);
        return true;
    }
    if (shelfKey(press))
        return true;
    // With three pages, Ctrl+3 jumps but Ctrl+4 stays unused. Unlike the other rules, this one
    // also works while typing.
    if (NotchSettings::commandDigits.value(m_controller.defaults()) &&
        press.modifiers == Qt::ControlModifier && number != 0 && number <= std::min(pageCount(), 9)) {
        chrome.section().request(NotchSectionRequest::jump(number));
        return true;
    }
    return false;
}

bool NotchKeys::shelfKey(const NotchKeyPress& press) {
    const NotchChrome& chrome = m_controller.chrome();
    if (!chrome.section().showingShelf() || chrome.card().typing())
        return false;
    // Dropping the keypad flag lets a keypad Delete count like the main one.
    const Qt::KeyboardModifiers modifiers = held(press.modifiers);
    if (modifiers == Qt::ControlModifier && press.key == Qt::Key_A) {
        selectAllOnShelf();
        return true;
    }
    if (modifiers == Qt::NoModifier && press.key == Qt::Key_Space && shelfHasSelection()) {
        quickLookShelfSelection();
        return true;
    }
    // Ctrl may be held with either key; Shift or Alt blocks the removal.
    const bool deleteKey = press.key == Qt::Key_Backspace || press.key == Qt::Key_Delete;
    // Deleting needs a card the user has clicked into or pinned: a pointer
    // merely passing over the notch must not arm a destructive key.
    if ((modifiers & ~Qt::ControlModifier) == Qt::NoModifier && deleteKey && shelfHasSelection() &&
        m_controller.pins().userEngaged()) {
        removeShelfSelection();
        return true;
    }
    return false;
}

}  // namespace kelto
