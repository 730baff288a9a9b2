#pragma once

#include "ui/kit/LiftLook.h"
#include "ui/kit/MotionValue.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kelto {

class ArrangeDrag;
class ArrangeableSlot;
enum class NotchSlotPlace;

// The side place being dragged, drawn over the band at the pointer where it
// was grabbed, on a dark plate, a little larger and with a shadow; dropped,
// it glides back to its spot and the place shows itself there again. It
// never takes the pointer. The place moves only among the places, so it is
// drawn within the band.
class SlotLift : public QWidget {
    Q_OBJECT

public:
    using SlotAt = std::function<ArrangeableSlot*(NotchSlotPlace place)>;

    SlotLift(ArrangeDrag& drag, Animator& animator, SlotAt slotAt, QWidget* band);

    // Where the place's plate is drawn now, in the band; empty while no
    // place is lifted or gliding home.
    QRectF drawnFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followItem();
    void land();
    QRectF home() const;
    QRectF atPointer() const;

    ArrangeDrag& m_drag;
    SlotAt m_slotAt;
    LiftLook m_look;
    QPointer<ArrangeableSlot> m_slot;
    QPixmap m_picture;
    // 0 at the pointer, 1 at home.
    MotionValue m_return;
    QRectF m_droppedAt;
    bool m_lifted = false;
};

}  // namespace kelto
