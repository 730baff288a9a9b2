#pragma once

#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/Wiggle.h"
#include "ui/slots/SlotArranging.h"
#include "ui/slots/SlotSources.h"
#include "ui/slots/SlotStyle.h"

#include <QPixmap>
#include <QTransform>
#include <QWidget>

namespace kelto {

class PressableButton;
class SidePlaceView;

// One place beside the notch as the page editor sees it. Outside editing it
// is only the place's reading. While a page is edited the reading stops
// taking the pointer and the place gains the editor's chrome: a plate that
// a tap selects (dashed, solid when selected or when a dragged place hovers
// it), a plus sign when the place is empty, a button that clears it, and,
// when asked for, the grip that makes an outer place large or small. It
// rocks then, drawn from a picture of the reading, since a moving reading
// is not repainted live. Its frame goes to the arrange gesture's registry
// whether or not a page is edited.
//
// The view is larger than the place by `margin` on every side, so the
// chrome can reach past the place's edges; only the chrome and the place
// take the pointer.
class ArrangeableSlot : public QWidget {
    Q_OBJECT

public:
    static constexpr int margin = Spacing::xLarge;
    // The height of the place's frame, centred in the room it is given.
    static constexpr qreal frameHeight = 24;

    ArrangeableSlot(NotchSlotPlace place, const SlotSources& sources, Animator& animator,
                    const SlotArranging& arranging, QWidget* parent = nullptr);
    ~ArrangeableSlot() override;

    NotchSlotPlace place() const { return m_place; }
    SidePlaceView& view() const { return *m_view; }

    // Shows `kind` in `style`; `sizeGrip` offers the grip while editing.
    void show(NotchSlot kind, const SlotStyle& style, bool sizeGrip = false);
    // Puts the place at `frame`, in the parent's coordinates.
    void setFrame(const QRect& frame);
    // Tells the registry where the place (and its grip) is now.
    void reportFrames();

    bool editing() const;
    bool selected() const;
    bool targeted() const;
    bool lifted() const;
    bool empty() const { return m_empty; }
    bool showsGrip() const { return editing() && m_sizeGrip; }
    // The place's frame and its grip's layout box, in this view.
    QRectF placeFrame() const;
    QRectF gripBox() const;
    PressableButton& removeButton() const { return *m_remove; }
    PressableButton& gripButton() const { return *m_grip; }
    // The rocking angle in degrees (0 when still).
    qreal angle() const { return m_angle; }

    // The plate and the reading at rest, as large as the plate, for the
    // lifted place.
    QPixmap picture();
    QRectF plateFrame() const;
    // The place is drawn elsewhere (lifted, or gliding home): it leaves
    // its spot empty.
    void setAway(bool away);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTransform turn(const QWidget& part) const;
    void makeRemoveButton(Animator& animator);
    void makeGrip(Animator& animator);
    void followEditing();
    void followChrome();
    void followGrip();
    void followWiggle();
    void turnTo(qreal degrees);
    void toggleLarge();
    void paintPlace(QPainter& painter);
    void paintPlate(QPainter& painter) const;

    NotchSlotPlace m_place;
    SlotArranging m_arranging;
    SidePlaceView* m_view;
    PressableButton* m_remove = nullptr;
    PressableButton* m_grip = nullptr;
    MotionValue m_gripActive;
    Wiggle m_wiggle;
    bool m_empty = true;
    bool m_sizeGrip = false;
    bool m_wasEditing = false;
    bool m_away = false;
    // The large flag as it stood when the grip was last drawn.
    bool m_largeShown = false;
    qreal m_angle = 0;
    QRectF m_reported;
    QRectF m_reportedGrip;
    // The reading as it was when editing began (or its kind last changed),
    // drawn while editing.
    QPixmap m_reading;
};

}  // namespace kelto
