#pragma once

#include "platform/ApplicationWindows.h"

#include <QList>

#include <optional>

namespace kelto {

class NotchChrome;
class NotchPanelHover;
class NotchPanelPins;
class NotchPanelSurface;
class WindowFocus;

// The keyboard while the card is open: the panel takes it, remembering the
// window (of this program) or the application (another program's window)
// that had it, and gives it back there when the card closes. Never while a
// drag or a press is under way, while the card warms up, presents something
// or is held open without the keyboard, nor while one of the program's
// pop-up menus is open: that menu has the keyboard, and taking it would
// raise the panel over the menu.
class NotchPanelFocus {
public:
    NotchPanelFocus(NotchChrome& chrome, NotchPanelPins& pins, NotchPanelHover& hover, NotchPanelSurface& surface,
                    WindowFocus& windowFocus, ApplicationWindows& ownWindows);

    void take();
    void giveBack();
    // Gives the keyboard up: an open card takes it from its controls (unless
    // a field is being typed in) and keeps it for its window; a closed card
    // hands it back.
    void releaseKeyboard();
    // Leaves no window or application to give the keyboard back to, and no
    // request for it standing.
    void forget();
    // Forgets only where the keyboard came from: it stays where it goes next.
    void forgetPrevious();
    // The program became active: a standing request is renewed.
    void applicationActivated();

    // The panel asked for the keyboard and did not give it back since.
    bool requested() const { return m_requested; }

    // The window to give focus back to among the program's own `windows`:
    // the key, main or remembered one, else the first usable one (shown,
    // not minimised, a plain window or dialog, not the panel); 0 for none.
    static quint64 focusReturnWindow(quint64 panel, quint64 remembered, quint64 key, quint64 main,
                                     const QList<ApplicationWindow>& windows);

private:
    bool pointerBusy() const;
    bool popupOpen() const;
    void rememberPrevious();
    void activatePanel();

    NotchChrome& m_chrome;
    NotchPanelPins& m_pins;
    NotchPanelHover& m_hover;
    NotchPanelSurface& m_surface;
    WindowFocus& m_windowFocus;
    ApplicationWindows& m_ownWindows;
    bool m_requested = false;
    std::optional<quint64> m_previousApp;
    quint64 m_previousOwnWindow = 0;  // one of the program's own windows
};

}  // namespace kelto
