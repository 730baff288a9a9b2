/*
 * Builds the panel's helpers and turns events from the desktop, the program and the helpers
 * themselves into calls on them. Pointer events pass through pointerEvent() to the hover and
 * file-drag helpers; the hover helper answers with signals, which end here in setPinned() or in a
 * request for the keyboard. Closing through setPinned(false, ...) clears the card's flags and then
 * lets the focus helper hand the keyboard back. show() has to come first: before it has made the
 * window, pinning does nothing and the pointer is not watched.
 */
#include "model/panel/NotchPanelController.h"

#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "core/settings/NotchSettings.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeGesture.h"
#include "model/pages/PageEditing.h"
#include "model/panel/DragOut.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchKeys.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/NotchPassThrough.h"
#include "model/panel/PanelWindow.h"
#include "model/shell/HapticFeedback.h"
#include "platform/ApplicationWindows.h"

#include <QPointer>

namespace kelto {

// Members are initialised in the order the header declares them, and each helper takes references
// to those before it, so a helper must stay declared after the ones it uses. The last two receive
// the controller itself, when the other helpers they can reach through it already exist.
// Destruction runs the other way round.
NotchPanelController::NotchPanelController(NotchPlacement placement, std::optional<quint32> screenId,
                                           NotchTrigger trigger, const NotchPanelServices& services, QObject* parent)
    : QObject(parent), m_services(services),
      m_chrome(std::make_unique<NotchChrome>(services.defaults, services.frames, services.clock, services.haptics,
                                             services.activities)),
      m_surface(std::make_unique<NotchPanelSurface>(services.input, services.displays, services.windowHints,
                                                    services.ownWindows)),
      m_passThrough(std::make_unique<NotchPassThrough>(services.cursor, services.clock)),
      m_placement(std::make_unique<NotchPanelPlacement>(placement, screenId, trigger, services.displays,
                                                        services.defaults, services.desktopMotion, *m_chrome,
                                                        *m_surface)),
      m_pins(std::make_unique<NotchPanelPins>(m_chrome->card())),
      m_hover(std::make_unique<NotchPanelHover>(*m_chrome, *m_placement, *m_pins, *m_surface, *m_passThrough,
                                                services.defaults, services.pageEditing, services.clock)),
      m_focus(std::make_unique<NotchPanelFocus>(*m_chrome, *m_pins, *m_hover, *m_surface, services.windowFocus,
                                                services.ownWindows)),
      m_scrolling(std::make_unique<NotchPanelScrolling>(*m_chrome, *m_placement, *m_pins, *m_hover, *m_focus,
                                                        *m_surface, services.defaults, services.pageEditing,
                                                        services.clock)),
      m_fileDrags(std::make_unique<NotchFileDrags>(*this)), m_keys(std::make_unique<NotchKeys>(*this)) {
    wireTogether();
}

// The window goes first: its views still reach the controller's helpers
// while they are torn down.
NotchPanelController::~NotchPanelController() { m_surface->destroyWindow(); }

PanelWindow* NotchPanelController::panel() const { return m_surface->window(); }

void NotchPanelController::snapshot(const QString& path) const {
    if (PanelWindow* window = panel()) {
        const QImage image = window->snapshot();
        if (!image.isNull())
            image.save(path, "PNG");
    }
}

// What one helper's news means for the others.
void NotchPanelController::wireTogether() {
    // Queued, so the handler runs from the event loop after the current call is through. Closing
    // clears pinned, hovering and typing one after the other; the handler then sees the end state
    // and not a step between.
    connect(&m_chrome->card(), &NotchCardState::keyboardFlagsChanged, this,
            &NotchPanelController::keyboardFlagsChanged, Qt::QueuedConnection);
    connect(&m_chrome->drag(), &NotchDragState::shelfItemDragged, m_fileDrags.get(), &NotchFileDrags::shelfDragMoved);
    // reveal() has marked the card as hovered before this signal arrives.
    connect(m_hover.get(), &NotchPanelHover::revealed, this, [this] {
        m_focus->take();
        m_scrolling->followCard();
        m_services.haptics.give();
    });
    connect(m_hover.get(), &NotchPanelHover::keyboardWanted, this, [this] { m_focus->take(); });
    connect(m_hover.get(), &NotchPanelHover::closeRequested, this, [this] { setPinned(false, true); });
    connect(m_hover.get(), &NotchPanelHover::clickedOutside, this, [this] {
        // Focus stays in the window that was clicked.
        m_focus->forgetPrevious();
        // Only after the forgetting, because closing can run on to giveBack(), which would bring
        // the remembered window or application forward.
        setPinned(false, true);
    });
}

void NotchPanelController::show(const WindowFactory& makeWindow) {
    // Noted now, since the surface has a window in either case by the time warmUp() is due.
    const bool made = !m_surface->window();
    if (made) {
        m_surface->setWindow(makeWindow(*this));
        PanelWindow& window = *m_surface->window();
        // The warm-up below lays the card out unseen; the window is
        // transparent before it is first shown, or a compositing desktop may
        // show a frame of the card.
        window.setOpacity(0);
        // The capture setting and the position are applied while the window is transparent and
        // before it is raised.
        window.setHiddenFromCapture(NotchSettings::hideFromCapture.value(m_services.defaults));
        m_placement->placeWindow();
        // These connections belong to the branch that makes the window; on the path of later calls
        // each event would be delivered more than once.
        connect(&m_services.ownWindows, &ApplicationWindows::focusWindowChanged, this,
                &NotchPanelController::focusWindowChanged);
        connect(&m_services.ownWindows, &ApplicationWindows::activeChanged, this,
                &NotchPanelController::applicationActiveChanged);
        connect(&m_services.dragOut, &DragOut::began, this, &NotchPanelController::holdForDragOut,
                Qt::UniqueConnection);
        connect(&m_services.input, &GlobalInput::modifiersChanged, this,
                [this](Qt::KeyboardModifiers modifiers) { m_keys->modifiersChanged(modifiers); });
    }
    m_surface->window()->raise();
    watchPointer();
    // Last, as the warm-up uses the window without checking for it and needs it raised to lay the
    // card out.
    if (made)
        m_hover->warmUp();
}

ArrangeGesture& NotchPanelController::arrange() {
    if (!m_arrange) {
        const NotchPanelServices& s = m_services;
        NotchChrome& chrome = *m_chrome;
        // The callbacks keep a reference to the chrome. That holds because m_arrange is declared
        // after m_chrome and so is destroyed before it.
        ArrangeGesture::Card card{
            .currentPage = [&chrome] { return chrome.section().name(); },
            .jump = [&chrome](int page) { chrome.section().request(NotchSectionRequest::jump(page)); },
            .isOpen =
                [&chrome] {
                    // Editing counts as open by itself, even when the card is neither hovered nor
                    // pinned.
                    const NotchCardState& state = chrome.card();
                    return state.hovering() || state.pinned() || state.editing();
                },
        };
        m_arrange = std::make_unique<ArrangeGesture>(
            ArrangeGesture::Services{s.pageEditing, s.pages, s.defaults, s.haptics, s.clock, s.arrangeDrag,
                                     s.arrangeTargets},
            std::move(card));
    }
    return *m_arrange;
}

// MARK: pinning

void NotchPanelController::togglePinned() {
    if (!m_surface->visible())
        return;
    const NotchCardState& card = m_chrome->card();
    // A card that is merely hovered counts as open, so the key closes it instead of pinning it:
    // pinned false and hovering true give setPinned(false, true). The second argument matters only
    // when pinning.
    setPinned(!(card.pinned() || card.hovering()), true);
}

void NotchPanelController::makeWayForWindow() {
    // Drops both the remembered holder and the standing request, before the close can act on the
    // first and a later activation of the program on the second.
    m_focus->forget();
    setPinned(false, false);
}

void NotchPanelController::applyHiddenFromCapture() {
    if (PanelWindow* window = panel())
        window->setHiddenFromCapture(NotchSettings::hideFromCapture.value(m_services.defaults));
}

// The pinning half can run on an open card, and repeats its steps then. The closing half undoes
// pins and hovering alike, whichever opened the card. Without a window both do nothing.
void NotchPanelController::setPinned(bool pin, bool takeKeyboard) {
    if (!m_surface->window())
        return;
    if (pin) {
        // The pin is recorded first, because take() and armOutsideClick() below ask the pins
        // whether they may act.
        m_pins->pin(takeKeyboard);
        m_passThrough->release();
        m_services.haptics.give();
        if (takeKeyboard)
            m_focus->take();
        m_scrolling->followCard();
        m_hover->armOutsideClick();
        return;
    }
    // These three run even when the card turns out to be closed already, so no pin, armed click or
    // page edit outlives a request to close.
    m_pins->forget();
    m_hover->disarmOutsideClick();
    m_services.pageEditing.cancel();
    NotchCardState& card = m_chrome->card();
    if (!card.pinned() && !card.hovering())
        return;
    // The flags are cleared before releaseKeyboard(), which looks at whether the card is open to
    // choose between keeping the keyboard in the panel and giving it back.
    m_scrolling->cancelSwipe(true);
    card.setPinned(false);
    card.setHovering(false);
    card.setTyping(false);
    m_scrolling->followCard();
    m_focus->releaseKeyboard();
}

void NotchPanelController::holdForDragOut() {
    // The outside click is armed only if the pins report that they took the hold.
    if (m_pins->holdForDragOut())
        m_hover->armOutsideClick();
}

// MARK: pointer

void NotchPanelController::watchPointer() {
    // show() comes here on every call; connecting again would handle each event twice.
    if (m_watchingPointer)
        return;
    m_watchingPointer = true;
    // The position is dropped, as the hover helper asks the surface for the pointer's location
    // itself.
    connect(&m_services.input, &GlobalInput::pointerEvent, this,
            [this](PointerEventKind kind, QPointF, Qt::MouseButtons) { pointerEvent(kind); });
    connect(&m_services.input, &GlobalInput::wheelTurned, m_scrolling.get(), &NotchPanelScrolling::wheelTurned);
    // Started once both receivers are connected, so they miss none of its first events.
    m_services.input.start();
}

void NotchPanelController::pointerMovedOverPanel(QPointF location) {
    if (m_watchingPointer)
        m_services.input.notePointer(location);
}

void NotchPanelController::pointerLeftPanel() {
    if (m_watchingPointer)
        m_services.input.refreshPointer();
}

// The hover helper is told of drags with either button, the file-drag helper only of the left one.
void NotchPanelController::pointerEvent(PointerEventKind kind) {
    switch (kind) {
    case PointerEventKind::Moved:
    case PointerEventKind::RightDragged:
        m_hover->pointerMoved(kind);
        break;
    case PointerEventKind::LeftDragged:
        m_hover->pointerMoved(kind);
        m_fileDrags->fileDragMoved();
        break;
    case PointerEventKind::LeftDown:
        // The file-drag helper hears of the press first, since globalPress() can close the card
        // before it returns.
        m_fileDrags->pressed();
        m_hover->globalPress();
        break;
    case PointerEventKind::RightDown:
        m_hover->globalPress();
        break;
    case PointerEventKind::LeftUp:
        // The press is ended before the file drag, so the hover helper no longer holds the card
        // open for it.
        m_hover->leftReleased();
        m_fileDrags->fileDragEnded();
        break;
    // Only left presses are tracked as held in the card, so there is nothing to end here.
    case PointerEventKind::RightUp:
        break;
    }
}

// MARK: keyboard

void NotchPanelController::keyboardFlagsChanged() {
    // Compared with the last look, because a flag set and cleared again before this queued call
    // leaves nothing to do. Without the comparison the keyboard would be taken or given back again
    // on unrelated flag changes.
    const bool held = m_chrome->card().holdsKeyboard();
    if (held == m_keyboardHeld)
        return;
    m_keyboardHeld = held;
    if (held) {
        m_focus->take();
    } else {
        // The pins let go before the keyboard does, then a swipe under way is dropped.
        m_pins->disengage();
        m_scrolling->cancelSwipe(true);
        m_focus->giveBack();
    }
    m_scrolling->followCard();
}

void NotchPanelController::focusWindowChanged() {
    const bool key = m_surface->hasKeyboard();
    // Only the change from having the keyboard to not having it counts: true then false is a loss,
    // false then false is just focus moving between other windows.
    const bool lost = m_panelWasKey && !key;
    m_panelWasKey = key;
    // The panel lost the keyboard: no field of it takes typing.
    if (lost)
        m_chrome->card().setTyping(false);
}

void NotchPanelController::applicationActiveChanged(bool active) {
    if (active)
        m_focus->applicationActivated();
    else
        applicationResigned();
}

// Another program became active: the card closes unless something other
// than the keyboard holds it open.
void NotchPanelController::applicationResigned() {
    // Any one of these is enough to keep the card open; the keyboard alone is not, since it has
    // just gone to the other program.
    if (m_pins->heldWithoutKeyboard() || m_chrome->card().presenting() || m_chrome->drag().dropping() ||
        m_services.pageEditing.pageId() || m_surface->buttonHeld() || m_services.arrangeDrag.item())
        return;
    // If the panel has lost the keyboard by now, giveBack() drops what it remembered and activates
    // nothing, so the other program stays in front.
    setPinned(false, true);
}

}  // namespace kelto
