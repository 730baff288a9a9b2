#pragma once

#include <QUrl>

#include <functional>
#include <optional>

namespace kelto {

class Animator;
class ClipboardAppIcons;
class ClipboardThumbnails;
class Clock;
class Defaults;
class DragOut;
class NotchChrome;
class NotchClipboard;

// What the clipboard's views draw from and act on. The stores must outlive
// the views; the pointers may be null (no pictures, no icons, no panel).
struct ClipboardViewServices {
    NotchClipboard& clipboard;
    Defaults& defaults;
    const Clock& clock;
    Animator& animator;
    ClipboardThumbnails* thumbnails = nullptr;
    ClipboardAppIcons* icons = nullptr;
    // The panel's view state: typing into the search keeps the card open.
    NotchChrome* chrome = nullptr;
    // Gives the keyboard back when Escape leaves the search.
    std::function<void()> releaseKeyboard = {};
    // Opens a web link in the browser.
    std::function<void(const QUrl&)> openLink = {};
    // Told when a card is dragged out, so the panel stays open meanwhile.
    DragOut* dragOut = nullptr;
    // The entry a developer asked to see read whenever the pane shows, by
    // its place in the list (counted from 1); none for the user's program.
    std::optional<QString> developerReading = {};
};

}  // namespace kelto
