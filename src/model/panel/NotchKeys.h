#pragma once

#include <Qt>
#include <QString>

#include <functional>

namespace kelto {

class NotchPanelController;

// One key press in the panel: the key, the modifiers held and the text the
// key types without modifiers.
struct NotchKeyPress {
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

// The keys that act on the notch itself before its controls see them:
// Escape leaves the page editor or closes the card, number keys pick a
// session, Ctrl with a number jumps to a page, and the shelf answers to
// Ctrl+A, Space and Delete. Also follows whether Ctrl is held over the open
// card.
class NotchKeys {
public:
    explicit NotchKeys(NotchPanelController& controller);

    // A modifier change anywhere (the global and the local monitor).
    void modifiersChanged(Qt::KeyboardModifiers modifiers);
    // A key press in the panel; true when a rule used it.
    bool keyPressed(const NotchKeyPress& press);
    bool shelfKey(const NotchKeyPress& press);

    // Hooks to the page store and the shelf (set by the application model).
    std::function<int()> pageCount = [] { return 0; };
    std::function<void()> selectAllOnShelf = [] {};
    std::function<bool()> shelfHasSelection = [] { return false; };
    std::function<void()> quickLookShelfSelection = [] {};
    std::function<void()> removeShelfSelection = [] {};

private:
    NotchPanelController& m_controller;
};

}  // namespace kelto
