#pragma once

#include "model/panel/NotchScrollInput.h"
#include "model/panel/NotchSwipeGesture.h"
#include "model/panel/ScrollSample.h"
#include "model/panel/WheelAccumulator.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class ClockTimer;
class Defaults;
class NotchChrome;
class NotchPanelFocus;
class NotchPanelHover;
class NotchPanelPins;
class NotchPanelPlacement;
class NotchPanelSurface;
class PageEditing;

// Scroll and swipe input over the open card: sideways wheel steps and
// two-finger swipes page the card, vertical steps move the agents' usage
// window. While the card is open the scroll input claims the gestures that
// begin over the notch; they come back tagged, through the view layer, to
// be used here. Main thread only.
class NotchPanelScrolling : public QObject {
    Q_OBJECT

public:
    NotchPanelScrolling(NotchChrome& chrome, NotchPanelPlacement& placement, NotchPanelPins& pins,
                        NotchPanelHover& hover, NotchPanelFocus& focus, NotchPanelSurface& surface,
                        Defaults& defaults, PageEditing& editing, Clock& clock, QObject* parent = nullptr);
    ~NotchPanelScrolling() override;

    NotchScrollInput& input() { return m_input; }

    // A scroll event of the program's own windows: the event to pass on, or
    // none when it was used.
    std::optional<ScrollSample> handleScroll(const ScrollSample& event);
    // A wheel turned anywhere on the desktop, at `location` (Qt global
    // coordinates), by `notches` (Qt's signs): the scroll input decides
    // whether it belongs to the notch, as it does for the panel's own. A
    // wheel step carries no phase, so it belongs to the notch only while the
    // pointer is over it.
    void wheelTurned(QPointF location, QPointF notches);
    // A swipe event over the panel; true when it was used.
    bool handleSwipe(double dx);
    // A scroll event that the scroll input claimed and re-posted (`tagged`)
    // or another one over the panel; true when it is swallowed.
    bool localScroll(const ScrollSample& event, bool tagged);
    // Ends a swipe under way (the strip settles) and, with `resetWheels`,
    // forgets the wheels' partial steps.
    void cancelSwipe(bool resetWheels);
    // Claims scroll gestures exactly while the card is open for the pointer
    // and the keyboard.
    void followCard();

    // A menu of the program is open: the wheel is left to it.
    bool menuTracking() const { return m_menuTracking; }
    void setMenuTracking(bool tracking) { m_menuTracking = tracking; }
    // Events claimed by the scroll input so far.
    int capturedScrolls() const { return m_capturedScrolls; }

    // Steps the usage window of the agent views on the page shown, as a
    // vertical wheel step does; nothing while the card is closed.
    void stepAgentWindow();

Q_SIGNALS:
    // A claimed event, with its y-up screen point, for the view layer (which
    // owns the native event) to deliver tagged to the panel.
    void scrollClaimed(const kelto::ScrollSample& event, QPointF point);
    // The usage window that the agent views show steps, on the page with
    // this id.
    void agentWindowStepRequested(const QString& pageId);

private:
    bool overNotch(QPointF point) const;
    bool mayClaim() const;
    bool followSwipe(const ScrollSample& event);
    void recoverSwipe();
    void applySwipe(const NotchSwipeGesture::Result& result);

    NotchChrome& m_chrome;
    NotchPanelPlacement& m_placement;
    NotchPanelPins& m_pins;
    NotchPanelHover& m_hover;
    NotchPanelFocus& m_focus;
    NotchPanelSurface& m_surface;
    Defaults& m_defaults;
    PageEditing& m_editing;
    Clock& m_clock;

    NotchScrollInput m_input;
    bool m_menuTracking = false;
    int m_capturedScrolls = 0;
    WheelAccumulator m_wheel{false};
    WheelAccumulator m_verticalWheel{true};
    NotchSwipeGesture m_swipeGesture;
    std::unique_ptr<ClockTimer> m_swipeRecovery;
    std::optional<double> m_lastSwipeArrival;  // monotonic seconds
};

}  // namespace kelto
