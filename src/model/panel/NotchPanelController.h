#pragma once

#include "model/panel/DragOutHold.h"
#include "model/panel/NotchPanelServices.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchSwipeGesture.h"
#include "model/panel/NotchTrigger.h"
#include "platform/GlobalInput.h"
#include "model/panel/WheelAccumulator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class Clock;
class Defaults;
class FrameClock;
class NotchChrome;
class NotchDisplays;
class NotchFileDrags;
class NotchKeys;
class NotchPassThrough;
class NotchScrollInput;
class PageEditing;
class PanelWindow;
struct NotchDisplay;
struct ScrollSample;

// The one controller of the notch panel: it owns the panel window and the
// view state it shares with the notch's views, opens the card when the
// pointer rests in the trigger zone (or slides into it along the edge),
// closes it when the pointer leaves, pins it on request, takes keyboard focus
// while the card is open and gives it back afterwards, and routes pointer,
// key, scroll and file-drag input to the content. Main thread only.
//
// Every position here uses the displays' y-up coordinates.
class NotchPanelController : public QObject {
    Q_OBJECT

public:
    using WindowFactory = std::function<std::unique_ptr<PanelWindow>(NotchPanelController&)>;

    NotchPanelController(NotchPlacement placement, std::optional<quint32> screenID, NotchTrigger trigger,
                         const NotchPanelServices& services, QObject* parent = nullptr);
    ~NotchPanelController() override;

    NotchChrome& chrome() const { return *m_chrome; }
    NotchFileDrags& fileDrags() const { return *m_fileDrags; }
    NotchKeys& keys() const { return *m_keys; }
    NotchScrollInput& scrollInput() const { return *m_scrollInput; }
    NotchPassThrough& passThrough() const { return *m_passThrough; }
    PanelWindow* panel() const { return m_panel.get(); }
    const NotchPanelServices& services() const { return m_services; }
    NotchDisplays& displays() const { return m_services.displays; }
    Defaults& defaults() const { return m_services.defaults; }
    PageEditing& pageEditing() const { return m_services.pageEditing; }

    NotchPlacement placement() const { return m_placement; }
    std::optional<quint32> screenID() const { return m_screenID; }
    NotchTrigger trigger() const { return m_trigger; }
    void setTrigger(NotchTrigger trigger);

    // Makes the window on the first call (then opens the card once,
    // invisibly, so the first real opening is quick), brings it to the front
    // and starts watching the pointer.
    void show(const WindowFactory& makeWindow);
    // Moves the notch to another place or display; nothing when both are
    // unchanged unless `force`.
    void apply(NotchPlacement placement, std::optional<quint32> screenID, bool force);
    // Re-measures the notch of the current display and the quick-reject area.
    void refreshMetrics();
    // The hot key: closes an open card, otherwise opens it pinned with the
    // keyboard. Nothing while the panel is hidden.
    void togglePinned();
    void setPinned(bool pin, bool takeKeyboard);
    // Keeps the card open while something is dragged out of it.
    void holdForDragOut();

    // The window system's side of the panel window: whether it can be
    // translucent, its stacking hints and the region that takes input.
    bool compositing() const;
    void applyWindowHints(quint64 window);
    void setInputRegion(quint64 window, const QRegion& region);

    // The card counts as open.
    bool isHovered() const;
    bool pointerInZone() const;
    bool hoverPending() const { return m_hoverTimer.isActive(); }
    bool warmingUp() const { return m_warmingUp; }
    bool quietPinned() const { return m_quietPinned; }
    bool scripted() const { return m_scripted; }
    void setScripted(bool scripted) { m_scripted = scripted; }
    bool focusRequested() const { return m_focusRequested; }
    DragOutHold dragOutHold() const { return m_dragOutHold; }
    bool menuTracking() const { return m_menuTracking; }
    void setMenuTracking(bool tracking) { m_menuTracking = tracking; }
    int capturedScrolls() const { return m_capturedScrolls; }
    QRectF nearCard() const { return m_nearCard; }
    bool outsideClickArmed() const { return m_outsideClickArmed; }
    // The user pinned the card with the keyboard or clicked into it since it
    // opened (hovering alone does not count).
    bool userEngaged() const { return m_userEngaged; }

    // Geometry on the current display, y up.
    const NotchDisplay* display() const;
    QRectF cardFrame() const;
    QRectF triggerZone() const;
    QRectF panelFrame() const;
    QPointF pointerLocation() const;
    bool mouseButtonPressed() const;
    bool panelVisible() const;
    bool panelIsKey() const;

    // Input from the monitors. `inPanel` says whether a local event's window
    // is the panel (or a window of the panel, such as its menus).
    void pointerMoved(PointerEventKind kind);
    void pressChanged(bool down);
    void globalPress(PointerEventKind kind);
    // A left or right press in one of the program's windows.
    void localPress(bool inPanel, bool left);
    // Scroll and swipe events of the program's own windows: the event to pass
    // on, or none when it was used.
    std::optional<ScrollSample> handleScroll(const ScrollSample& event);
    bool handleSwipe(double dx);  // true: swallowed
    // A scroll event that the scroll input re-posted (`tagged`) or another
    // event over the panel; true when it is swallowed.
    bool localScroll(const ScrollSample& event, bool tagged);
    void cancelSwipe(bool resetWheels);
    void updateScrollInput();
    void stepAgentWindow();

    // The program became active or resigned; the panel lost the keyboard.
    void applicationActivated();
    void applicationResigned();
    void panelResignedKey();
    // A click in one of the program's windows while the card is pinned.
    void localClickOutside(bool inPanel);

    void takeNotchFocus();
    void returnNotchFocus();
    // Gives the keyboard up: an open card takes it from its controls (unless
    // a field is being typed in) and keeps it for its window; a closed card
    // hands it back.
    void releaseKeyboard();
    // Leaves no window or application to give the keyboard back to.
    void forgetFocusReturn();

    // The window to give focus back to among the program's own windows:
    // the key, main or remembered one, else the frontmost usable one.
    static QWindow* focusReturnWindow(QWindow* panel, QWindow* remembered, QWindow* key, QWindow* main,
                                      const QList<QWindow*>& ordered);

    // Steps the usage window that the agent views show when the page with
    // this id holds the agents widget (set by the application model).
    std::function<void(const QString& pageId)> onStepAgentWindow;
    // Delivers a claimed scroll event, tagged, to the panel (set by the view
    // layer, which owns the native event).
    std::function<void(const ScrollSample&, QPointF)> repostScroll;

    // How long the card waits before it opens under a resting pointer; a
    // test may shorten the warm-up.
    void setWarmUpDurations(int hiddenMs, int settleMs) {
        m_warmUpHiddenMs = hiddenMs;
        m_warmUpSettleMs = settleMs;
    }

private:
    friend class NotchFileDrags;
    friend class NotchKeys;

    void reveal();
    void startHoverTimer();
    void cancelHover();
    bool followDragOutHold(bool inZone);
    void armOutsideClick();
    void disarmOutsideClick();
    void releasePassThrough();
    void playHaptic();
    void warmUp();
    void watchPointer();
    void focusFlagsChanged();
    void screenParametersChanged();
    void applySwipe(const NotchSwipeGesture::Result& result);
    bool followSwipe(const ScrollSample& event);
    void recoverSwipe();
    QRectF zone() const;

    const NotchPanelServices m_services;
    std::unique_ptr<FrameClock> m_frames;
    std::unique_ptr<NotchChrome> m_chrome;
    std::unique_ptr<PanelWindow> m_panel;
    std::unique_ptr<NotchScrollInput> m_scrollInput;
    std::unique_ptr<NotchPassThrough> m_passThrough;
    std::unique_ptr<NotchFileDrags> m_fileDrags;
    std::unique_ptr<NotchKeys> m_keys;

    NotchPlacement m_placement;
    std::optional<quint32> m_screenID;
    NotchTrigger m_trigger;

    bool m_warmingUp = false;
    int m_warmUpHiddenMs = 400;
    int m_warmUpSettleMs = 150;
    bool m_focusRequested = false;
    bool m_menuTracking = false;
    int m_capturedScrolls = 0;
    std::optional<quint64> m_previousApp;
    QPointer<QWindow> m_previousKeyWindow;
    bool m_quietPinned = false;
    bool m_pinRequested = false;
    bool m_watchingPointer = false;
    QTimer m_hoverTimer;
    bool m_outsideClickArmed = false;
    bool m_scripted = false;
    bool m_holdingInCard = false;
    bool m_pressInPanel = false;
    DragOutHold m_dragOutHold = DragOutHold::None;
    std::optional<QPointF> m_lastPointer;
    QRectF m_nearCard;
    bool m_lastFocusValue = false;
    bool m_userEngaged = false;

    WheelAccumulator m_wheel{false};
    WheelAccumulator m_verticalWheel{true};
    NotchSwipeGesture m_swipeGesture;
    QTimer m_swipeRecovery;
    std::optional<double> m_lastSwipeArrival;  // monotonic seconds
};

}  // namespace kelto
