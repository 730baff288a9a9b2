#pragma once

#include "model/alerts/NotchAlert.h"
#include "model/notchview/BubbleSize.h"
#include "ui/alerts/BubbleShadow.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/TransitionSnapshot.h"

#include <QWidget>

#include <optional>

namespace kelto {

class AlertCenter;
class Animator;
class Clock;
class Defaults;
class MirrorList;
class NotificationMirror;
class PressableButton;

// The alert bubble beside the closed notch: a black rounded panel with a
// soft shadow that comes out from under the band with the current alert's
// card, or, while the alert centre has it open, the list of mirrored
// notifications. The host lays the widget over the region the bubble may be
// drawn in (the panel beyond the resting band, which clips it) and tells it
// where the bubble stands in that region at every change of the layout.
// A click on the card does what the alert offers; only the card's list
// button opens the list. The widget hides itself once the bubble is gone.
class AlertBubble : public QWidget {
    Q_OBJECT

public:
    // Where and how the bubble stands, in this widget's coordinates.
    struct Placement {
        bool showing = false;
        QRectF frame;
        qreal cornerRadius = 0;
        BubbleSize size = BubbleSize::Medium;
        // The notch is at the bottom edge and the bubble stands above it.
        bool fromBelow = false;

        bool operator==(const Placement&) const = default;
    };

    AlertBubble(AlertCenter& alerts, NotificationMirror& mirror, Defaults& defaults, const Clock& clock,
                Animator& animator, QWidget* parent = nullptr);

    // The bubble comes out with a lively spring and goes back with a calm
    // one (only fading under reduced motion); what it showed stays drawn
    // while it goes. A new frame while it shows is reached with a spring.
    void follow(const Placement& placement);

    // The bubble's frame as drawn now, and how far it has come out (0 … 1).
    QRectF frame() const;
    qreal shown() const { return m_bubble.value(); }
    PressableButton& listButton() const { return *m_listButton; }
    MirrorList& list() const { return *m_list; }
    const BubbleShadow& shadow() const { return m_shadow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void moveFrameTo(const QRectF& frame, qreal radius);
    qreal cornerRadius() const;
    // Hands the bubble's content to its child widgets once nothing moves,
    // and takes it back into the painting while something does.
    void settle();
    bool atRest() const;
    void followAccessibility();
    void applyMotion(QPainter& painter, const QRectF& frame) const;
    void takeListPicture();
    void paintList(QPainter& painter, const QRectF& frame);

    AlertCenter& m_alerts;
    Animator& m_animator;
    // How far the bubble has come out (0 hidden, 1 shown), how far its card
    // has, how far the list has replaced the card, and how far the frame has
    // gone from its last frame to its new one.
    MotionValue m_bubble;
    MotionValue m_bubbleCard;
    MotionValue m_listShown;
    MotionValue m_frameBlend;
    std::optional<NotchAlert> m_bubbleAlert;
    Placement m_placement;
    QRectF m_frameFrom;
    qreal m_radiusFrom = 0;
    BubbleShadow m_shadow;
    PressableButton* m_listButton;
    MirrorList* m_list;
    // The list as it was when it last started to move or changed, drawn
    // while it moves.
    TransitionSnapshot m_listPicture;
};

}  // namespace kelto
