#include "model/panel/NotchPanelController.h"

#include "model/shell/HapticFeedback.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/DragLog.h"
#include "core/FrameClock.h"
#include "model/pages/PageEditing.h"
#include "model/panel/DragOut.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchHover.h"
#include "model/panel/NotchKeys.h"
#include "model/panel/NotchMotion.h"
#include "model/panel/NotchPassThrough.h"
#include "model/panel/NotchPresentation.h"
#include "model/panel/NotchScrollInput.h"
#include "model/panel/PageMotion.h"
#include "model/panel/PanelWindow.h"
#include "model/panel/ScrollSample.h"
#include "platform/CursorControl.h"
#include "platform/GlobalInput.h"
#include "platform/PanelWindowHints.h"
#include "platform/WindowFocus.h"

#include <QGuiApplication>

#include <cmath>

namespace kelto {

namespace {
// How far around the card and the trigger zone a pointer move still counts as
// near: moves farther away are rejected before anything else is read.
constexpr qreal kNearMargin = 8;
// A swipe whose events stop for this long is over.
constexpr double kSwipeSilenceSeconds = 0.35;

bool hasPhaseOrMomentum(const ScrollSample& event) {
    return event.phase != ScrollPhase::None || event.momentum != ScrollPhase::None;
}

}  // namespace

NotchPanelController::NotchPanelController(NotchPlacement placement, std::optional<quint32> screenID,
                                           NotchTrigger trigger, const NotchPanelServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_frames(std::make_unique<FrameClock>(services.clock)),
      m_scrollInput(std::make_unique<NotchScrollInput>()), m_placement(placement), m_screenID(screenID),
      m_trigger(trigger) {
    Defaults& defaults = services.defaults;
    m_chrome = std::make_unique<NotchChrome>(defaults, *m_frames, services.clock, services.haptics,
                                             services.activities);
    m_passThrough = std::make_unique<NotchPassThrough>(services.cursor);
    m_fileDrags = std::make_unique<NotchFileDrags>(*this);
    m_keys = std::make_unique<NotchKeys>(*this);
    connect(&m_chrome->drag(), &NotchDragState::shelfItemDragged, m_fileDrags.get(), &NotchFileDrags::shelfDragMoved);

    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
        if (pointerInZone())
            reveal();
    });
    m_swipeRecovery.setSingleShot(true);
    connect(&m_swipeRecovery, &QTimer::timeout, this, &NotchPanelController::recoverSwipe);
    connect(&m_chrome->card(), &NotchCardState::keyboardFlagsChanged, this, &NotchPanelController::focusFlagsChanged,
            Qt::QueuedConnection);
    connect(&m_services.displays, &NotchDisplays::changed, this, &NotchPanelController::screenParametersChanged);

    m_scrollInput->contains = [this](QPointF p) {
        if (isHovered() && NotchGeometry::containsClosed(cardFrame(), p))
            return true;
        const auto& path = m_chrome->inputPath();
        if (!path || !m_panel)
            return false;
        const QRectF frame = m_services.displays.toYUp(QRectF(m_panel->nativeWindow()->geometry()));
        // Window coordinates with the origin at the top left, as the path's.
        const QPointF local(p.x() - frame.x(), frame.height() - (p.y() - frame.y()));
        QPainterPath winding = *path;
        winding.setFillRule(Qt::WindingFill);
        return winding.contains(local);
    };
    m_scrollInput->permitted = [this] {
        return m_panel && panelVisible() && m_panel->nativeWindow()->opacity() > 0 && isHovered() && !m_warmingUp &&
               !m_scripted && !m_quietPinned && !m_menuTracking && !m_chrome->card().presenting() &&
               !m_chrome->drag().fileDrag() && !m_chrome->drag().dropping() && !mouseButtonPressed() &&
               !m_chrome->drag().nativeFileDrag();
    };
    m_scrollInput->receive = [this](const ScrollSample& event, QPointF point) {
        ++m_capturedScrolls;
        if (repostScroll)
            repostScroll(event, point);
    };
    refreshMetrics();
}

// The window goes first: its views still reach the controller's parts while
// they are torn down.
NotchPanelController::~NotchPanelController() { m_panel.reset(); }

const NotchDisplay* NotchPanelController::display() const {
    return NotchGeometry::screen(m_services.displays.list(), m_screenID);
}

QRectF NotchPanelController::cardFrame() const {
    return NotchGeometry::cardFrame(display(), m_placement, m_services.defaults);
}

QRectF NotchPanelController::triggerZone() const {
    return NotchGeometry::triggerScreenRect(display(), m_placement, m_trigger, m_services.defaults);
}

QRectF NotchPanelController::panelFrame() const {
    return NotchGeometry::panelFrame(display(), m_placement, currentNotchPresentation(m_services.defaults));
}

QPointF NotchPanelController::pointerLocation() const {
    return m_services.displays.toYUp(m_services.input.pointerLocation());
}

bool NotchPanelController::mouseButtonPressed() const {
    return m_services.input.pressedButtons() != Qt::NoButton;
}

bool NotchPanelController::compositing() const { return m_services.windowHints.compositing(); }

void NotchPanelController::applyWindowHints(quint64 window) { m_services.windowHints.applyPanelHints(window); }

void NotchPanelController::setInputRegion(quint64 window, const QRegion& region) {
    m_services.windowHints.setInputRegion(window, region);
}

bool NotchPanelController::panelVisible() const { return m_panel && m_panel->nativeWindow()->isVisible(); }

bool NotchPanelController::panelIsKey() const {
    return m_panel && QGuiApplication::focusWindow() == m_panel->nativeWindow();
}

bool NotchPanelController::isHovered() const {
    return m_chrome->cardOpen();
}

QRectF NotchPanelController::zone() const { return isHovered() ? cardFrame() : triggerZone(); }

bool NotchPanelController::pointerInZone() const { return NotchGeometry::containsClosed(zone(), pointerLocation()); }

void NotchPanelController::setTrigger(NotchTrigger trigger) {
    m_trigger = trigger;
    refreshMetrics();
}

// MARK: window

void NotchPanelController::show(const WindowFactory& makeWindow) {
    const bool made = !m_panel;
    if (made) {
        m_panel = makeWindow(*this);
        m_panel->setHiddenFromCapture(m_services.defaults.boolean(QStringLiteral("notchHideFromCapture")));
        m_panel->setFrame(m_services.displays.toQt(panelFrame()), false);
        connect(m_panel->nativeWindow(), &QWindow::activeChanged, this, [this] {
            if (m_panel && !m_panel->nativeWindow()->isActive())
                panelResignedKey();
        });
        auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (application)
            connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    applicationActivated();
                else
                    applicationResigned();
            });
        QPointer<NotchPanelController> self(this);
        DragOut::began() = [self] {
            if (self)
                self->holdForDragOut();
        };
        connect(&m_services.input, &GlobalInput::modifiersChanged, this,
                [this](Qt::KeyboardModifiers modifiers) { m_keys->modifiersChanged(modifiers); });
    }
    m_panel->orderFront();
    watchPointer();
    if (made)
        warmUp();
}

void NotchPanelController::warmUp() {
    m_warmingUp = true;
    m_panel->nativeWindow()->setOpacity(0);
    m_chrome->card().setInstant(true);
    m_chrome->card().setPinned(true);
    QTimer::singleShot(m_warmUpHiddenMs, this, [this] {
        // A pin asked for meanwhile (the onboarding's last step, an intent)
        // outlives the warm-up's own.
        if (!m_pinRequested)
            m_chrome->card().setPinned(false);
        QTimer::singleShot(m_warmUpSettleMs, this, [this] {
            m_chrome->card().setInstant(false);
            m_warmingUp = false;
            if (m_panel)
                m_panel->nativeWindow()->setOpacity(1);
            if (m_pinRequested && !m_quietPinned)
                takeNotchFocus();
        });
    });
}

void NotchPanelController::apply(NotchPlacement placement, std::optional<quint32> screenID, bool force) {
    if (!force && placement == m_placement && screenID == m_screenID)
        return;
    m_placement = placement;
    m_screenID = screenID;
    refreshMetrics();
    if (!m_panel)
        return;
    const bool animated = panelVisible() && !NotchMotion::reduced(m_services.defaults, false);
    m_panel->setFrame(m_services.displays.toQt(panelFrame()), animated);
}

void NotchPanelController::refreshMetrics() {
    m_chrome->setMetrics(NotchGeometry::metrics(display(), m_placement, currentNotchPresentation(m_services.defaults),
                                                m_services.defaults));
    m_nearCard = cardFrame()
                     .united(triggerZone())
                     .adjusted(-kNearMargin, -kNearMargin, kNearMargin, kNearMargin);
}

void NotchPanelController::screenParametersChanged() {
    refreshMetrics();
    if (m_panel)
        m_panel->setFrame(m_services.displays.toQt(panelFrame()), false);
}

// MARK: pinning

void NotchPanelController::togglePinned() {
    if (!panelVisible())
        return;
    if (m_chrome->card().pinned() || m_chrome->card().hovering())
        setPinned(false, true);
    else
        setPinned(true, true);
}

void NotchPanelController::setPinned(bool pin, bool takeKeyboard) {
    if (!m_panel)
        return;
    m_quietPinned = pin && !takeKeyboard;
    m_pinRequested = pin;
    if (pin) {
        m_userEngaged = m_userEngaged || takeKeyboard;
        m_chrome->card().setInstant(true);
        m_chrome->card().setPinned(true);
        releasePassThrough();
        playHaptic();
        if (takeKeyboard)
            takeNotchFocus();
        updateScrollInput();
        armOutsideClick();
        return;
    }
    disarmOutsideClick();
    m_dragOutHold = DragOutHold::None;
    m_services.pageEditing.cancel();
    if (!m_chrome->card().pinned() && !m_chrome->card().hovering())
        return;
    cancelSwipe(true);
    m_chrome->card().setPinned(false);
    m_chrome->card().setHovering(false);
    m_chrome->card().setTyping(false);
    updateScrollInput();
    releaseKeyboard();
}

void NotchPanelController::armOutsideClick() {
    if (m_scripted || m_outsideClickArmed)
        return;
    m_outsideClickArmed = true;
}

void NotchPanelController::disarmOutsideClick() { m_outsideClickArmed = false; }

void NotchPanelController::localClickOutside(bool inPanel) {
    if (!m_outsideClickArmed || m_chrome->card().presenting() || inPanel)
        return;
    // Focus stays in the window that was clicked.
    m_previousApp.reset();
    m_previousKeyWindow.clear();
    setPinned(false, true);
}

void NotchPanelController::holdForDragOut() {
    if (!(m_chrome->card().hovering() || m_chrome->card().pinned()) || m_dragOutHold != DragOutHold::None)
        return;
    DragLog::note(QStringLiteral("dragged out of the card — card stays"));
    m_dragOutHold = DragOutHold::Holding;
    m_chrome->card().setPinned(true);
    armOutsideClick();
}

bool NotchPanelController::followDragOutHold(bool inZone) {
    if (m_dragOutHold == DragOutHold::None || mouseButtonPressed())
        return false;
    if (inZone) {
        m_dragOutHold = DragOutHold::Back;
        return false;
    }
    if (m_dragOutHold == DragOutHold::Back) {
        DragLog::note(QStringLiteral("back in the notch and out again — card closes"));
        setPinned(false, true);
        return true;
    }
    return false;
}

void NotchPanelController::playHaptic() {
    m_services.haptics.give();
}

void NotchPanelController::releasePassThrough() { m_passThrough->release(); }

// MARK: pointer

void NotchPanelController::watchPointer() {
    if (m_watchingPointer)
        return;
    m_watchingPointer = true;
    auto& input = m_services.input;
    connect(&input, &GlobalInput::pointerEvent, this, [this](PointerEventKind kind, QPointF, Qt::MouseButtons) {
        switch (kind) {
        case PointerEventKind::Moved:
        case PointerEventKind::RightDragged:
            pointerMoved(kind);
            break;
        case PointerEventKind::LeftDragged:
            pointerMoved(kind);
            m_fileDrags->fileDragMoved();
            break;
        case PointerEventKind::LeftDown:
        case PointerEventKind::RightDown:
            globalPress(kind);
            break;
        case PointerEventKind::LeftUp:
            pressChanged(false);
            m_pressInPanel = false;
            m_fileDrags->fileDragEnded();
            break;
        case PointerEventKind::RightUp:
            break;
        }
    });
    input.start();
}

void NotchPanelController::pointerMoved(PointerEventKind kind) {
    if (!panelVisible() || m_scripted)
        return;
    if (kind == PointerEventKind::LeftDragged &&
        (!m_pressInPanel || m_chrome->drag().fileDrag() || m_chrome->drag().nativeFileDrag()))
        return;
    const QPointF p = pointerLocation();
    const std::optional<QPointF> previous = m_lastPointer;
    m_lastPointer = p;

    if (!m_chrome->card().hovering() && !m_chrome->card().pinned() && !hoverPending() && !m_passThrough->isCaptured()) {
        const QPointF from = previous.value_or(p);
        const QRectF swept = QRectF(from, p).normalized().adjusted(-1, -1, 1, 1);
        if (!swept.intersects(m_nearCard))
            return;
    }

    if (!isHovered() && m_services.defaults.boolean(QStringLiteral("notchPassThrough")) &&
        m_placement == NotchPlacement::Center) {
        const QPointF from = previous.value_or(p);
        const QPointF delta(p.x() - from.x(), from.y() - p.y());
        const QRectF housing =
            NotchGeometry::hardwareNotchRect(display(), m_placement, m_services.defaults).value_or(QRectF());
        if (m_passThrough->handle(delta, previous, housing)) {
            cancelHover();
            if (!m_chrome->card().hovering())
                reveal();
            return;
        }
    } else {
        releasePassThrough();
    }

    const bool inZone = pointerInZone();
    if (followDragOutHold(inZone))
        return;

    const QRectF currentZone = zone();
    const bool sideEntry = m_services.defaults.boolean(QStringLiteral("notchSideEntry"));
    if (inZone) {
        if (m_chrome->card().hovering() && !panelIsKey())
            takeNotchFocus();
        if (m_chrome->card().hovering() || hoverPending())
            return;
        if (sideEntry && previous && NotchHover::arrivedAlongEdge(m_placement, *previous, currentZone)) {
            reveal();
            return;
        }
        startHoverTimer();
        return;
    }

    if (m_holdingInCard && mouseButtonPressed())
        return;
    if (!m_chrome->card().hovering() && !m_chrome->card().pinned() && sideEntry && previous &&
        NotchHover::crossed(m_placement, *previous, p, currentZone) && NotchGeometry::containsClosed(cardFrame(), p)) {
        reveal();
        return;
    }
    cancelHover();
    if (m_chrome->card().hovering())
        m_chrome->card().setHovering(false);
}

void NotchPanelController::startHoverTimer() {
    m_hoverTimer.start(NotchHover::openDelayMs(m_services.defaults));
}

void NotchPanelController::cancelHover() { m_hoverTimer.stop(); }

void NotchPanelController::reveal() {
    m_chrome->card().setInstant(false);
    m_chrome->card().setHovering(true);
    releasePassThrough();
    takeNotchFocus();
    updateScrollInput();
    playHaptic();
}

void NotchPanelController::pressChanged(bool down) {
    if (down) {
        m_holdingInCard = isHovered();
        return;
    }
    if (!m_holdingInCard)
        return;
    m_holdingInCard = false;
    if (m_scripted)
        return;
    if (m_chrome->card().hovering() && !pointerInZone()) {
        cancelHover();
        m_chrome->card().setHovering(false);
    }
}

void NotchPanelController::localPress(bool inPanel, bool left) {
    if (inPanel && isHovered())
        m_userEngaged = true;
    if (left) {
        m_pressInPanel = inPanel;
        pressChanged(true);
    }
    localClickOutside(inPanel);
}

void NotchPanelController::globalPress(PointerEventKind kind) {
    releasePassThrough();
    if (!m_scripted && m_services.pageEditing.pageID() &&
        !NotchGeometry::containsClosed(cardFrame(), pointerLocation()))
        m_services.pageEditing.cancel();
    if (kind == PointerEventKind::LeftDown)
        m_fileDrags->pressed();
    // A press in another program closes a pinned card; presses in the
    // program's own windows are judged by the local monitor.
    if (m_outsideClickArmed && !QGuiApplication::topLevelAt(m_services.input.pointerLocation().toPoint()))
        setPinned(false, true);
}

// MARK: focus

void NotchPanelController::focusFlagsChanged() {
    const bool held = m_chrome->card().holdsKeyboard();
    if (held == m_lastFocusValue)
        return;
    m_lastFocusValue = held;
    if (held) {
        takeNotchFocus();
    } else {
        m_userEngaged = false;
        cancelSwipe(true);
        returnNotchFocus();
    }
    updateScrollInput();
}

void NotchPanelController::takeNotchFocus() {
    if (m_scripted || m_quietPinned || m_warmingUp || m_chrome->card().presenting())
        return;
    if (m_chrome->drag().inProgress() || mouseButtonPressed())
        return;
    if (!panelVisible())
        return;
    const bool applicationActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (panelIsKey() && applicationActive)
        return;
    if (!m_previousApp && !m_previousKeyWindow) {
        QWindow* key = QGuiApplication::focusWindow();
        if (key) {
            if (key != m_panel->nativeWindow())
                m_previousKeyWindow = key;
        } else if (const quint64 active = m_services.windowFocus.activeWindow(); active != 0) {
            m_previousApp = active;
        }
    }
    m_focusRequested = true;
    m_panel->nativeWindow()->raise();
    m_panel->nativeWindow()->requestActivate();
}

void NotchPanelController::returnNotchFocus() {
    m_focusRequested = false;
    if (m_chrome->drag().inProgress() || mouseButtonPressed())
        return;
    if (!m_panel)
        return;
    const std::optional<quint64> app = m_previousApp;
    QWindow* remembered = m_previousKeyWindow.data();
    m_previousApp.reset();
    m_previousKeyWindow.clear();
    if (!panelIsKey())
        return;
    QList<QWindow*> ordered;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        ordered.append(window);
    QWindow* window = focusReturnWindow(m_panel->nativeWindow(), remembered, nullptr, nullptr, ordered);
    if (window) {
        window->requestActivate();
        window->raise();
        return;
    }
    if (app && m_services.windowFocus.exists(*app))
        m_services.windowFocus.activate(*app);
}

void NotchPanelController::releaseKeyboard() {
    if (!m_panel)
        return;
    if (isHovered()) {
        if (!m_chrome->card().typing())
            m_panel->clearFirstResponder();
    } else {
        returnNotchFocus();
    }
}

void NotchPanelController::forgetFocusReturn() {
    m_focusRequested = false;
    m_previousApp.reset();
    m_previousKeyWindow.clear();
}

QWindow* NotchPanelController::focusReturnWindow(QWindow* panel, QWindow* remembered, QWindow* key, QWindow* main,
                                                 const QList<QWindow*>& ordered) {
    auto usable = [panel](QWindow* window) {
        return window && window != panel && window->isVisible() && window->windowState() != Qt::WindowMinimized &&
               (window->type() == Qt::Window || window->type() == Qt::Dialog);
    };
    for (QWindow* candidate : {key, main, remembered})
        if (usable(candidate))
            return candidate;
    for (QWindow* candidate : ordered)
        if (usable(candidate))
            return candidate;
    return nullptr;
}

void NotchPanelController::applicationActivated() {
    if (!m_focusRequested || !isHovered())
        return;
    if (m_chrome->card().presenting() || m_warmingUp || m_chrome->drag().inProgress() || mouseButtonPressed())
        return;
    m_panel->nativeWindow()->raise();
    m_panel->nativeWindow()->requestActivate();
}

void NotchPanelController::applicationResigned() {
    if (m_scripted || m_quietPinned || m_chrome->card().presenting() || m_chrome->drag().dropping() ||
        m_services.pageEditing.pageID() || mouseButtonPressed())
        return;
    setPinned(false, true);
}

void NotchPanelController::panelResignedKey() { m_chrome->card().setTyping(false); }

// MARK: scrolling

std::optional<ScrollSample> NotchPanelController::handleScroll(const ScrollSample& event) {
    if (m_services.pageEditing.pageID()) {
        cancelSwipe(true);
        return event;
    }
    const bool swipe = m_services.defaults.boolean(QStringLiteral("notchSwipe"));
    if (!swipe)
        cancelSwipe(false);
    const bool wheelLike = !event.precise || (!hasPhaseOrMomentum(event) && !m_swipeGesture.inProgress());
    if (wheelLike) {
        if (m_swipeGesture.inProgress())
            cancelSwipe(true);
        if (swipe) {
            const int n = m_wheel.step(event);
            if (n != 0) {
                m_chrome->section().request(NotchSectionRequest::step(n));
                return std::nullopt;
            }
        }
    } else if (swipe && followSwipe(event)) {
        return std::nullopt;
    }
    if (m_services.defaults.boolean(QStringLiteral("notchWindowScroll")) && m_verticalWheel.step(event) != 0)
        stepAgentWindow();
    return event;
}

bool NotchPanelController::followSwipe(const ScrollSample& event) {
    const bool open = m_chrome->card().hovering() || m_chrome->card().typing() || m_chrome->card().pinned();
    const auto result = m_swipeGesture.handle(event.dx, event.dy, event.phase, event.momentum, event.time, open);
    applySwipe(result);
    m_lastSwipeArrival = m_services.clock.monotonicSeconds();
    if (!m_swipeGesture.inProgress())
        m_swipeRecovery.stop();
    else if (!m_swipeRecovery.isActive())
        m_swipeRecovery.start(int(kSwipeSilenceSeconds * 1000));
    return result.claimed;
}

void NotchPanelController::recoverSwipe() {
    if (!m_lastSwipeArrival)
        return;
    const double quiet = m_services.clock.monotonicSeconds() - *m_lastSwipeArrival;
    if (quiet < kSwipeSilenceSeconds) {
        m_swipeRecovery.start(int(std::ceil((kSwipeSilenceSeconds - quiet) * 1000)));
        return;
    }
    if (m_swipeGesture.inProgress())
        applySwipe(m_swipeGesture.expire());
}

void NotchPanelController::applySwipe(const NotchSwipeGesture::Result& result) {
    PageMotion& strip = m_chrome->pages();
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

void NotchPanelController::cancelSwipe(bool resetWheels) {
    m_swipeRecovery.stop();
    m_lastSwipeArrival.reset();
    applySwipe(m_swipeGesture.cancel());
    if (resetWheels) {
        m_wheel.reset();
        m_verticalWheel.reset();
    }
}

bool NotchPanelController::handleSwipe(double dx) {
    if (!isHovered() || m_services.pageEditing.pageID() || !m_services.defaults.boolean(QStringLiteral("notchSwipe")) ||
        dx == 0)
        return false;
    cancelSwipe(true);
    m_chrome->section().request(NotchSectionRequest::step(dx > 0 ? 1 : -1));
    return true;
}

bool NotchPanelController::localScroll(const ScrollSample& event, bool tagged) {
    if (tagged) {
        if (!isHovered())
            return true;
        takeNotchFocus();
    }
    return !handleScroll(event).has_value();
}

void NotchPanelController::updateScrollInput() {
    if (isHovered() && !m_warmingUp && !m_quietPinned && !m_scripted && panelVisible())
        m_scrollInput->start();
    else
        m_scrollInput->stop();
}

void NotchPanelController::stepAgentWindow() {
    if (!isHovered())
        return;
    if (onStepAgentWindow)
        onStepAgentWindow(m_chrome->section().name());
}

}  // namespace kelto
