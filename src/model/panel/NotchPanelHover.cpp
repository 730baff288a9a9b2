/*
 * Opens and closes the card by the pointer. Each move runs through pointerMoved(), which first
 * rejects moves far away, then lets the pass-through and the pins have their say, and last asks
 * whether the pointer is in the zone: inside, the card opens at once or after a delay; outside,
 * the delay stops and hovering ends. The zone is the trigger zone while the card is closed and the
 * card's frame while it is open. Hovering is set here directly, while closing a pinned card and
 * taking the keyboard are asked for by signal.
 */
#include "model/panel/NotchPanelHover.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchHover.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/NotchPassThrough.h"

#include <QTimer>

#include <utility>

namespace kelto {

NotchPanelHover::NotchPanelHover(NotchChrome& chrome, NotchPanelPlacement& placement, NotchPanelPins& pins,
                                 NotchPanelSurface& surface, NotchPassThrough& passThrough, Defaults& defaults,
                                 PageEditing& editing, const Clock& clock, QObject* parent)
    : QObject(parent), m_chrome(chrome), m_placement(placement), m_pins(pins), m_surface(surface),
      m_passThrough(passThrough), m_defaults(defaults), m_editing(editing), m_delay(clock.makeTimer()) {
    connect(m_delay.get(), &ClockTimer::timeout, this, [this] {
        // Looked at again when the delay ends, since the pointer may have left without a move that
        // stopped the timer.
        if (pointerInZone())
            reveal();
    });
}

NotchPanelHover::~NotchPanelHover() = default;

bool NotchPanelHover::pending() const { return m_delay->isActive(); }

void NotchPanelHover::cancelDelay() { m_delay->stop(); }

QRectF NotchPanelHover::zone() const {
    return m_chrome.cardOpen() ? m_placement.cardFrame() : m_placement.triggerZone();
}

bool NotchPanelHover::pointerInZone() const {
    return NotchGeometry::containsClosed(zone(), m_surface.pointerLocation());
}

bool NotchPanelHover::sideEntry() const { return NotchSettings::sideEntry.value(m_defaults); }

// MARK: warm-up

void NotchPanelHover::warmUp() {
    // Pins the card for a moment under a transparent window so that its first layout is not seen.
    // The window must exist. While m_warmingUp is set the focus helper leaves the keyboard alone.
    // Both timers are tied to this object and do not fire after it is gone.
    NotchCardState& card = m_chrome.card();
    m_warmingUp = true;
    m_surface.window()->setOpacity(0);
    card.setInstant(true);
    card.setPinned(true);
    QTimer::singleShot(m_warmUpHiddenMs, this, [this, &card] {
        // A pin asked for meanwhile (the onboarding's last step, an intent)
        // outlives the warm-up's own.
        if (!m_pins.requested())
            card.setPinned(false);
        // The unpinning gets time of its own to settle, still instant and transparent, before the
        // window shows.
        QTimer::singleShot(m_warmUpSettleMs, this, [this, &card] {
            card.setInstant(false);
            m_warmingUp = false;
            if (PanelWindow* window = m_surface.window())
                window->setOpacity(1);
            // take() refuses during the warm-up, so a pin that wants the keyboard asks again here,
            // after the flag is cleared.
            if (m_pins.requested() && !m_pins.quiet())
                Q_EMIT keyboardWanted();
        });
    });
}

// MARK: opening and closing

void NotchPanelHover::reveal() {
    m_chrome.card().setInstant(false);
    m_chrome.card().setHovering(true);
    m_passThrough.release();
    // Emitted last: the handlers run at once and find the card already hovered and the pointer
    // released.
    Q_EMIT revealed();
}

void NotchPanelHover::armOutsideClick() {
    // Scripted pins never arm it; once armed it stays so until disarmOutsideClick().
    if (m_pins.scripted() || m_outsideClickArmed)
        return;
    m_outsideClickArmed = true;
}

// MARK: pointer

void NotchPanelHover::pointerMoved(PointerEventKind kind) {
    if (!m_surface.visible() || m_pins.scripted())
        return;
    // A drag counts only when it began in the panel and carries no files.
    const NotchDragState& drag = m_chrome.drag();
    if (kind == PointerEventKind::LeftDragged && (!m_pressInPanel || drag.fileDrag() || drag.nativeFileDrag()))
        return;
    const QPointF pointer = m_surface.pointerLocation();
    // Stored before the returns below, so the next move's path starts here even if this one is
    // rejected.
    const std::optional<QPointF> previous = std::exchange(m_lastPointer, pointer);
    if (farFromCard(previous.value_or(pointer), pointer))
        return;
    if (passPointerThrough(pointer, previous))
        return;
    const bool inZone = pointerInZone();
    // The close is handled before emit returns, so going on would work with a card that has just
    // changed.
    if (m_pins.followPointer(inZone, m_surface.buttonHeld())) {
        Q_EMIT closeRequested();
        return;
    }
    if (inZone)
        followInZone(previous);
    else
        followOutsideZone(previous, pointer);
}

// While nothing holds the card open, a move whose path stays clear of the
// card and the zone is rejected before anything else is read.
bool NotchPanelHover::farFromCard(QPointF from, QPointF to) const {
    // An open card, a running delay or a captured pointer has to see every move, however far away.
    const NotchCardState& card = m_chrome.card();
    if (card.hovering() || card.pinned() || pending() || m_passThrough.isCaptured())
        return false;
    // The box around the whole path catches a fast move that jumps over the zone. The margin gives
    // a straight move an area, without which it would intersect nothing: (100, 50) to (180, 50)
    // becomes 82 wide and 2 high.
    const QRectF swept = QRectF(from, to).normalized().adjusted(-1, -1, 1, 1);
    return !swept.intersects(m_placement.nearCard());
}

// Beside a camera housing the pointer is carried across it; crossing it
// opens the card.
bool NotchPanelHover::passPointerThrough(QPointF pointer, std::optional<QPointF> previous) {
    if (m_chrome.cardOpen() || !NotchSettings::passThrough.value(m_defaults) ||
        m_placement.place() != NotchPlacement::Center) {
        m_passThrough.release();
        return false;
    }
    // Moving up from y 900 to 905 gives a delta of -5; a first move without a previous position
    // gives none.
    const QPointF from = previous.value_or(pointer);
    // The pass-through counts y downwards.
    const QPointF delta(pointer.x() - from.x(), from.y() - pointer.y());
    if (!m_passThrough.handle(delta, previous, m_placement.housing()))
        return false;
    // The card opens now, so a delay still running has nothing left to do.
    cancelDelay();
    if (!m_chrome.card().hovering())
        reveal();
    return true;
}

void NotchPanelHover::followInZone(std::optional<QPointF> previous) {
    const QRectF currentZone = zone();
    // Asked on each move, because an earlier request may have been refused, for instance while a
    // button was held.
    if (m_chrome.card().hovering() && !m_surface.hasKeyboard())
        Q_EMIT keyboardWanted();
    // A running delay is left alone, so it counts from the entry and not from the latest move.
    if (m_chrome.card().hovering() || pending())
        return;
    if (sideEntry() && previous && NotchHover::arrivedAlongEdge(m_placement.place(), *previous, currentZone)) {
        reveal();
        return;
    }
    // The timer takes seconds: a setting of 250 ms starts it with 0.25.
    m_delay->start(NotchHover::openDelayMs(m_defaults) / 1000.0);
}

void NotchPanelHover::followOutsideZone(std::optional<QPointF> previous, QPointF pointer) {
    // A press begun in the card keeps it open until the release.
    if (m_holdingInCard && m_surface.buttonHeld())
        return;
    NotchCardState& card = m_chrome.card();
    // A quick move can cross the trigger zone without a position inside it. If it ends where the
    // open card will lie, the card opens at once. The card must be closed here, as zone() would
    // otherwise be the card's frame.
    if (!card.hovering() && !card.pinned() && sideEntry() && previous &&
        NotchHover::crossed(m_placement.place(), *previous, pointer, zone()) &&
        NotchGeometry::containsClosed(m_placement.cardFrame(), pointer)) {
        reveal();
        return;
    }
    cancelDelay();
    // Only hovering ends; a pinned card stays open.
    if (card.hovering())
        card.setHovering(false);
}

// MARK: presses

void NotchPanelHover::pressChanged(bool down) {
    if (down) {
        // A press made while the card is closed does not hold it, even if the card opens before
        // the release.
        m_holdingInCard = m_chrome.cardOpen();
        return;
    }
    if (!m_holdingInCard)
        return;
    m_holdingInCard = false;
    if (m_pins.scripted())
        return;
    // Moves outside were ignored during the hold, so the closing they would have caused is made up
    // for here; no further move need follow.
    if (m_chrome.card().hovering() && !pointerInZone()) {
        cancelDelay();
        m_chrome.card().setHovering(false);
    }
}

void NotchPanelHover::leftReleased() {
    pressChanged(false);
    m_pressInPanel = false;
}

void NotchPanelHover::localPress(bool inPanel, bool left) {
    if (inPanel && m_chrome.cardOpen())
        m_pins.engage();
    if (left) {
        // Later left drags are followed only if this is set, until leftReleased() clears it.
        m_pressInPanel = inPanel;
        pressChanged(true);
    }
    // Reached by either button, but only an armed click outside the panel, with nothing presented,
    // goes on to close the card.
    if (!m_outsideClickArmed || m_chrome.card().presenting() || inPanel)
        return;
    Q_EMIT clickedOutside();
}

void NotchPanelHover::globalPress() {
    // Any press lets a captured pointer go. One outside the card's frame also ends page editing,
    // whether or not an outside click is armed.
    m_passThrough.release();
    if (!m_pins.scripted() && m_editing.pageId() &&
        !NotchGeometry::containsClosed(m_placement.cardFrame(), m_surface.pointerLocation()))
        m_editing.cancel();
    // A press in another program closes a pinned card; presses in the
    // program's own windows are judged by the local monitor.
    if (m_outsideClickArmed && !m_surface.pointerOverOwnWindow())
        Q_EMIT closeRequested();
}

}  // namespace kelto
