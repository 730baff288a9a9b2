#pragma once

#include "model/panel/PanelWindow.h"

#include <QPointF>
#include <QRectF>
#include <QRegion>

#include <memory>

namespace kelto {

class ApplicationWindows;
class GlobalInput;
class NotchDisplays;
class PanelWindowHints;

// The panel's window on the desktop and the pointer moving over it, as the
// panel's classes ask about them: whether the window is made, shown, opaque
// and holds the keyboard, where it is, where the pointer is and whether a
// button is held. Also the window system's side of the window: whether it
// can be translucent, its stacking hints and the region that takes input.
// Positions are y up unless named "Qt".
class NotchPanelSurface {
public:
    NotchPanelSurface(GlobalInput& input, NotchDisplays& displays, PanelWindowHints& hints,
                      ApplicationWindows& ownWindows);
    ~NotchPanelSurface();

    // None until the view layer has made it.
    PanelWindow* window() const { return m_window.get(); }
    void setWindow(std::unique_ptr<PanelWindow> window);
    // Destroys the window, whose views still read the panel while they go.
    void destroyWindow();

    bool visible() const;
    bool opaque() const;
    // The keyboard goes to the panel window.
    bool hasKeyboard() const;
    // Raises the window and asks for the keyboard for it.
    void activate();
    // The native id of the window; 0 when there is none or it was never shown.
    quint64 windowId() const;
    // One of the program's windows is the desktop's active window.
    bool applicationActive() const;
    // The window's frame on the displays.
    QRectF frame() const;

    QPointF pointerLocation() const;
    bool buttonHeld() const;
    // The pointer is over one of this program's own windows.
    bool pointerOverOwnWindow() const;

    bool compositing() const;
    void applyWindowHints(quint64 window);
    // `region` is in the window's coordinates.
    void setInputRegion(quint64 window, const QRegion& region);
    // Asks the compositor to blur what lies behind `region` of the window
    // (none for an empty region), so glass drawn there reads as frosted.
    void setBlurRegion(quint64 window, const QRegion& region);
    // Whether the shown window takes the pointer at `qtLocation` (Qt screen
    // coordinates): only inside its input region do the window's own events
    // report it.
    bool takesPointerAt(QPointF qtLocation) const;

private:
    GlobalInput& m_input;
    NotchDisplays& m_displays;
    PanelWindowHints& m_hints;
    ApplicationWindows& m_ownWindows;
    std::unique_ptr<PanelWindow> m_window;
    QRegion m_inputRegion;
};

}  // namespace kelto
