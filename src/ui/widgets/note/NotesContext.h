#pragma once

#include <functional>

namespace kelto {

class Animator;
class NotchChrome;
class NotchNote;

// What the quick-note widget edits and follows. They must outlive the view.
struct NotesContext {
    NotchNote& note;
    // The panel's view state: typing into the note keeps the card open.
    NotchChrome& chrome;
    Animator& animator;
    // Gives the keyboard back when Escape leaves the note.
    std::function<void()> releaseKeyboard = [] {};
};

}  // namespace kelto
