/*
 * Sorts scroll input over the card into page steps, page strip motion and usage window steps. A
 * sample claimed by the scroll input leaves through scrollClaimed and comes back tagged to
 * localScroll(), which passes it to handleScroll(). There, wheel-like events feed the two
 * accumulators, while phased ones feed the swipe gesture, whose actions drive the strip.
 * followCard() switches the claiming on and off, and a clock timer ends a swipe that falls silent.
 */
#include "model/panel/NotchPanelScrolling.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/PageMotion.h"

#include <cmath>

namespace kelto {

namespace {
// A swipe whose events stop for this long is over.
constexpr double kSwipeSilenceSeconds = 0.35;

bool hasPhaseOrMomentum(const ScrollSample& event) {
    return event.phase != ScrollPhase::None || event.momentum != ScrollPhase::None;
}
}  // namespace

NotchPanelScrolling::NotchPanelScrolling(NotchChrome& chrome, NotchPanelPlacement& placement, NotchPanelPins& pins,
                                         NotchPanelHover& hover, NotchPanelFocus& focus, NotchPanelSurface& surface,
                                         Defaults& defaults, PageEditing& editing, Clock& clock, QObject* parent)
    : QObject(parent), m_chrome(chrome), m_placement(placement), m_pins(pins), m_hover(hover), m_focus(focus),
      m_surface(surface), m_defaults(defaults), m_editing(editing), m_clock(clock),
      m_swipeRecovery(clock.makeTimer()) {
    connect(m_swipeRecovery.get(), &ClockTimer::timeout, this, &NotchPanelScrolling::recoverSwipe);
    // The callbacks capture `this`; m_input is a member, so it does not outlive the object they
    // point to.
    m_input.contains = [this](QPointF point) { return overNotch(point); };
    m_input.permitted = [this] { return mayClaim(); };
    m_input.receive = [this](const ScrollSample& event, QPointF point) {
        ++m_capturedScrolls;
        Q_EMIT scrollClaimed(event, point);
    };
}

NotchPanelScrolling::~NotchPanelScrolling() = default;

// Over the open card, or inside the outline the root view draws.
bool NotchPanelScrolling::overNotch(QPointF point) const {
    if (m_chrome.cardOpen() && NotchGeometry::containsClosed(m_placement.cardFrame(), point))
        return true;
    const auto& path = m_chrome.inputPath();
    if (!path || !m_surface.window())
        return false;
    // Flips y from the bottom-left origin to the top-left one. With a frame at (100, 500) of
    // height 300, the point (150, 780) becomes (50, 20): 20 below the top edge.
    const QRectF frame = m_surface.frame();
    // Window coordinates with the origin at the top left, as the path's.
    const QPointF local(point.x() - frame.x(), frame.height() - (point.y() - frame.y()));
    // Copied because the fill rule is changed for the test. Under the default odd-even rule, a
    // spot covered by two overlapping subpaths would count as a hole.
    QPainterPath winding = *path;
    winding.setFillRule(Qt::WindingFill);
    return winding.contains(local);
}

bool NotchPanelScrolling::mayClaim() const {
    // Repeats the conditions of followCard() and adds those that can change while the input is
    // running: opacity, an open menu, a presentation, a drag or a held button.
    return m_surface.visible() && m_surface.opaque() && m_chrome.cardOpen() && !m_hover.warmingUp() &&
           !m_pins.heldWithoutKeyboard() && !m_menuTracking && !m_chrome.card().presenting() &&
           !m_chrome.drag().inProgress() && !m_surface.buttonHeld();
}

void NotchPanelScrolling::followCard() {
    if (m_chrome.cardOpen() && !m_hover.warmingUp() && !m_pins.heldWithoutKeyboard() && m_surface.visible())
        m_input.start();
    else
        m_input.stop();
}

// The desktop-wide monitor reports every wheel, those over the panel's own
// window too. Where the window takes the pointer its own events already hand
// the wheel to the scroll input; the others are asked here, so the part of
// the card outside the drawn outline takes the wheel as well. The window
// system lets no program take another's input, so a claimed wheel still
// reaches the window under the pointer too.
void NotchPanelScrolling::wheelTurned(QPointF location, QPointF notches) {
    // Without the second test, a wheel step over the window would count twice: once from here and
    // once from the window's own event.
    if (!m_input.isRunning() || m_surface.takesPointerAt(location))
        return;
    ScrollSample sample;
    sample.dx = notches.x();
    sample.dy = notches.y();
    sample.time = m_clock.monotonicSeconds();
    m_input.consume(sample, location, NotchDisplayCoordinates::fromQt(m_placement.displays().qtGeometries()));
}

std::optional<ScrollSample> NotchPanelScrolling::handleScroll(const ScrollSample& event) {
    // While a page is edited the event passes on untouched; a swipe already under way is ended
    // first, so the strip is not left halfway.
    if (m_editing.pageId()) {
        cancelSwipe(true);
        return event;
    }
    // With swiping off this runs on each event, so the accumulators must be kept: a reset would
    // throw away the vertical partial steps before they could add up to a window step.
    const bool swipe = NotchSettings::swipe.value(m_defaults);
    if (!swipe)
        cancelSwipe(false);
    // A precise event without phase or momentum counts as a wheel, unless a swipe is in progress;
    // then it goes to the swipe. An event that is not precise is a wheel either way and ends the
    // swipe.
    const bool wheelLike = !event.precise || (!hasPhaseOrMomentum(event) && !m_swipeGesture.inProgress());
    if (wheelLike) {
        if (m_swipeGesture.inProgress())
            cancelSwipe(true);
        if (swipe) {
            const int n = m_wheel.step(event);
            if (n != 0) {
                m_chrome.section().request(NotchSectionRequest::step(n));
                return std::nullopt;
            }
        }
    } else if (swipe && followSwipe(event)) {
        return std::nullopt;
    }
    // Reached when paging did not use the event. The setting is tested first, so the accumulator
    // gathers nothing while it is off. The event is passed on even when it stepped the window.
    if (NotchSettings::windowScroll.value(m_defaults) && m_verticalWheel.step(event) != 0)
        stepAgentWindow();
    return event;
}

bool NotchPanelScrolling::handleSwipe(double dx) {
    if (!m_chrome.cardOpen() || m_editing.pageId() || !NotchSettings::swipe.value(m_defaults) || dx == 0)
        return false;
    // Drops a tracked swipe and partial wheel steps first, so the same movement does not page
    // again. Only the sign of dx matters: 3.5 steps by 1 and -0.2 by -1.
    cancelSwipe(true);
    m_chrome.section().request(NotchSectionRequest::step(dx > 0 ? 1 : -1));
    return true;
}

bool NotchPanelScrolling::localScroll(const ScrollSample& event, bool tagged) {
    // A claimed event may arrive after the card has closed; it is swallowed then, without taking
    // the keyboard. With the card open, the keyboard is taken before the event is handled.
    if (tagged) {
        if (!m_chrome.cardOpen())
            return true;
        m_focus.take();
    }
    return !handleScroll(event).has_value();
}

void NotchPanelScrolling::stepAgentWindow() {
    if (m_chrome.cardOpen())
        Q_EMIT agentWindowStepRequested(m_chrome.section().name());
}

// MARK: swipes

bool NotchPanelScrolling::followSwipe(const ScrollSample& event) {
    const NotchCardState& card = m_chrome.card();
    const bool open = card.hovering() || card.typing() || card.pinned();
    const auto result = m_swipeGesture.handle(event.dx, event.dy, event.phase, event.momentum, event.time, open);
    applySwipe(result);
    // Taken from the clock and not from event.time, because recoverSwipe() measures the silence
    // against the same clock.
    m_lastSwipeArrival = m_clock.monotonicSeconds();
    // A running timer is not restarted by further events; they only move the arrival time, and
    // recoverSwipe() waits out the rest.
    if (!m_swipeGesture.inProgress())
        m_swipeRecovery->stop();
    else if (!m_swipeRecovery->isActive())
        m_swipeRecovery->start(kSwipeSilenceSeconds);
    return result.claimed;
}

void NotchPanelScrolling::recoverSwipe() {
    if (!m_lastSwipeArrival)
        return;
    const double quiet = m_clock.monotonicSeconds() - *m_lastSwipeArrival;
    // Started at 10.00 with a last event at 10.20, the timer fires at 10.35 after only 0.15 s of
    // quiet, so it is set for another 0.20 s. If nothing arrives by 10.55, the swipe expires.
    if (quiet < kSwipeSilenceSeconds) {
        m_swipeRecovery->start(kSwipeSilenceSeconds - quiet);
        return;
    }
    if (m_swipeGesture.inProgress())
        applySwipe(m_swipeGesture.expire());
}

void NotchPanelScrolling::applySwipe(const NotchSwipeGesture::Result& result) {
    PageMotion& strip = m_chrome.pages();
    for (const auto& action : result.actions) {
        switch (action.kind) {
        case NotchSwipeGesture::Action::Kind::Begin:
            strip.began();
            break;
        case NotchSwipeGesture::Action::Kind::Move:
            strip.moved(action.value);
            break;
        case NotchSwipeGesture::Action::Kind::End:
            strip.ended(action.value);
            break;
        }
    }
}

void NotchPanelScrolling::cancelSwipe(bool resetWheels) {
    m_swipeRecovery->stop();
    m_lastSwipeArrival.reset();
    // The gesture's closing actions go through applySwipe() like any others, so the strip hears of
    // the end as well.
    applySwipe(m_swipeGesture.cancel());
    if (resetWheels) {
        m_wheel.reset();
        m_verticalWheel.reset();
    }
}

}  // namespace kelto
