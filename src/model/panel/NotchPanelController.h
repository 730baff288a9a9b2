#pragma once

#include "model/panel/NotchPanelServices.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchTrigger.h"
#include "platform/GlobalInput.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class ArrangeGesture;
class Defaults;
class FrameClock;
class NotchChrome;
class NotchDisplays;
class NotchFileDrags;
class NotchKeys;
class NotchPanelFocus;
class NotchPanelHover;
class NotchPanelPins;
class NotchPanelPlacement;
class NotchPanelScrolling;
class NotchPanelSurface;
class NotchPassThrough;
class PageEditing;
class PanelWindow;

// The one controller of the notch panel. It owns the panel window (made by
// the view layer), the view state it shares with the notch's views, and the
// small classes that run the panel: where it sits (placement()), what holds
// the card open (pins()), the pointer's side (hover()), the keyboard
// (focus()), scrolling (scrolling()), file drags (fileDrags()) and keys
// (keys()). It routes the desktop's pointer and the program's activation to
// them and ties together what one's news means for the others: opening,
// pinning and closing the card. Main thread only.
//
// Every position here uses the displays' y-up coordinates.
class NotchPanelController : public QObject {
    Q_OBJECT

public:
    using WindowFactory = std::function<std::unique_ptr<PanelWindow>(NotchPanelController&)>;

    NotchPanelController(NotchPlacement placement, std::optional<quint32> screenId, NotchTrigger trigger,
                         const NotchPanelServices& services, QObject* parent = nullptr);
    ~NotchPanelController() override;

    NotchChrome& chrome() const { return *m_chrome; }
    NotchPanelSurface& surface() const { return *m_surface; }
    NotchPanelPlacement& placement() const { return *m_placement; }
    NotchPanelPins& pins() const { return *m_pins; }
    NotchPanelHover& hover() const { return *m_hover; }
    NotchPanelFocus& focus() const { return *m_focus; }
    NotchPanelScrolling& scrolling() const { return *m_scrolling; }
    NotchFileDrags& fileDrags() const { return *m_fileDrags; }
    NotchKeys& keys() const { return *m_keys; }
    NotchPassThrough& passThrough() const { return *m_passThrough; }
    // Press-and-hold arranging of the open card's pages; made on first use.
    ArrangeGesture& arrange();
    PanelWindow* panel() const;
    // Writes a PNG picture of the panel as drawn to `path`; nothing while
    // it has no window or the picture cannot be made or written.
    void snapshot(const QString& path) const;

    const NotchPanelServices& services() const { return m_services; }
    NotchDisplays& displays() const { return m_services.displays; }
    Defaults& defaults() const { return m_services.defaults; }
    PageEditing& pageEditing() const { return m_services.pageEditing; }

    // Makes the window on the first call (then warms the card up once),
    // brings it to the front and starts watching the pointer.
    void show(const WindowFactory& makeWindow);

    // The hot key: closes an open card, otherwise opens it pinned with the
    // keyboard. Nothing while the panel is hidden.
    void togglePinned();
    // Pins the card open (taking the keyboard or, quietly, not) or closes it
    // whatever held it open.
    void setPinned(bool pin, bool takeKeyboard);
    // Keeps the card open while something is dragged out of it.
    void holdForDragOut();
    // A window of the program opened on purpose comes up in front of the
    // notch: an open card closes, and the window keeps the keyboard (the
    // panel does not hand it back elsewhere).
    void makeWayForWindow();
    // Lets the panel window appear in screen captures or not, as
    // "notchHideFromCapture" says; nothing before the window exists.
    void applyHiddenFromCapture();

    // The pointer over the panel's own windows, as those windows see it: it
    // moved to (or entered them at) `location`, in Qt's global coordinates,
    // or it left them. A pointer that got there without moving an input
    // device reaches the desktop-wide monitor by this way only; either way
    // the card follows it as it follows any other move.
    void pointerMovedOverPanel(QPointF location);
    void pointerLeftPanel();

private:
    void wireTogether();
    void watchPointer();
    void pointerEvent(PointerEventKind kind);
    void keyboardFlagsChanged();
    void focusWindowChanged();
    void applicationActiveChanged(bool active);
    void applicationResigned();

    const NotchPanelServices m_services;
    std::unique_ptr<NotchChrome> m_chrome;
    std::unique_ptr<NotchPanelSurface> m_surface;
    std::unique_ptr<NotchPassThrough> m_passThrough;
    std::unique_ptr<NotchPanelPlacement> m_placement;
    std::unique_ptr<NotchPanelPins> m_pins;
    std::unique_ptr<NotchPanelHover> m_hover;
    std::unique_ptr<NotchPanelFocus> m_focus;
    std::unique_ptr<NotchPanelScrolling> m_scrolling;
    std::unique_ptr<NotchFileDrags> m_fileDrags;
    std::unique_ptr<NotchKeys> m_keys;
    std::unique_ptr<ArrangeGesture> m_arrange;

    bool m_watchingPointer = false;
    // Whether the card held the keyboard at the last look.
    bool m_keyboardHeld = false;
    bool m_panelWasKey = false;  // the panel window had the keyboard at the last focus change
};

}  // namespace kelto
