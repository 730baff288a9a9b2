#pragma once

#include "platform/GlobalInput.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class ClockTimer;
class Defaults;
class NotchChrome;
class NotchPanelPins;
class NotchPanelPlacement;
class NotchPanelSurface;
class NotchPassThrough;
class PageEditing;

// The pointer's side of the card: it opens the card when the pointer rests
// in the trigger zone for the open delay (or slides into it along the edge),
// closes a hover-opened card when the pointer leaves, carries the pointer
// across a camera housing, and watches for clicks outside a pinned card.
// Also runs the warm-up that opens the card once, invisibly, so the first
// real opening is quick. What follows from these (the keyboard, the scroll
// input, closing a pinned card) it reports by its signals. The open delay
// runs on `clock`. Main thread only; positions are y up.
class NotchPanelHover : public QObject {
    Q_OBJECT

public:
    NotchPanelHover(NotchChrome& chrome, NotchPanelPlacement& placement, NotchPanelPins& pins,
                    NotchPanelSurface& surface, NotchPassThrough& passThrough, Defaults& defaults,
                    PageEditing& editing, const Clock& clock, QObject* parent = nullptr);
    ~NotchPanelHover() override;

    // The open delay runs for a pointer resting in the zone.
    bool pending() const;
    // The zone the pointer must stay in: the card while it is open, else the
    // trigger zone.
    QRectF zone() const;
    bool pointerInZone() const;

    // Opens the card pinned, invisibly, for a moment; a test may shorten it.
    void warmUp();
    bool warmingUp() const { return m_warmingUp; }
    void setWarmUpDurations(int hiddenMs, int settleMs) {
        m_warmUpHiddenMs = hiddenMs;
        m_warmUpSettleMs = settleMs;
    }

    // Opens the card under the pointer now.
    void reveal();

    // A click outside closes the card from now on (not while a script drives
    // it).
    void armOutsideClick();
    void disarmOutsideClick() { m_outsideClickArmed = false; }
    bool outsideClickArmed() const { return m_outsideClickArmed; }

    // The global pointer: a move (or a drag with a button held), a press
    // anywhere, the left button's release.
    void pointerMoved(PointerEventKind kind);
    void globalPress();
    void leftReleased();
    // A left or right press in one of the program's windows; `inPanel` says
    // whether that window is the panel (or a window of the panel, such as
    // its menus).
    void localPress(bool inPanel, bool left);

Q_SIGNALS:
    // The card opened under the pointer.
    void revealed();
    // The open card wants the keyboard.
    void keyboardWanted();
    // The card is to close: the pointer left it after dragging something out,
    // or a press in another program hit a pinned card's surroundings.
    void closeRequested();
    // A click in another of the program's windows while a pinned card waits
    // for one: the card closes and the keyboard stays in the clicked window.
    void clickedOutside();

private:
    bool farFromCard(QPointF from, QPointF to) const;
    bool passPointerThrough(QPointF pointer, std::optional<QPointF> previous);
    void followInZone(std::optional<QPointF> previous);
    void followOutsideZone(std::optional<QPointF> previous, QPointF pointer);
    void pressChanged(bool down);
    bool sideEntry() const;
    void cancelDelay();

    NotchChrome& m_chrome;
    NotchPanelPlacement& m_placement;
    NotchPanelPins& m_pins;
    NotchPanelSurface& m_surface;
    NotchPassThrough& m_passThrough;
    Defaults& m_defaults;
    PageEditing& m_editing;

    std::unique_ptr<ClockTimer> m_delay;
    bool m_warmingUp = false;
    int m_warmUpHiddenMs = 400;
    int m_warmUpSettleMs = 150;
    bool m_outsideClickArmed = false;
    bool m_holdingInCard = false;
    bool m_pressInPanel = false;
    std::optional<QPointF> m_lastPointer;
};

}  // namespace kelto
