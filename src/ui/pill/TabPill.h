#pragma once

#include "model/notchview/PillPeek.h"
#include "model/panel/NotchEdge.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/Reveal.h"
#include "ui/kit/TransitionSnapshot.h"
#include "ui/pill/PillBackdrop.h"
#include "ui/pill/PillContent.h"

#include <QRectF>
#include <QWidget>

namespace kelto {

// The pill of tabs under the open card (above it on the bottom edge): one
// item per page, an item that adds a page and the settings gear, with a
// capsule under the current page's item and a bubble beside the pill that
// lists the further widgets of a page. It comes in a moment after the card
// starts to open and goes at once when it closes; while the card is closed
// it takes no pointer events and is hidden from accessibility.
//
// The widget is larger than the pill: the bubble stands beyond the pill's
// edge away from the card and may reach past its ends, so the widget leaves
// that room around the pill. Pointer events in that room pass on to the
// parent.
class TabPill : public QWidget {
    Q_OBJECT

public:
    // Room beyond the pill's edge for the bubble (4 points of gap and the
    // bubble's 22), and beyond its ends for a wide bubble over an end item.
    static constexpr qreal kBlobRoom = 26;
    static constexpr qreal kEndRoom = 20;
    // Its place among the parts that come in as the card opens.
    static constexpr int kRevealOrder = 2;

    using Sources = PillContent::Sources;
    using Actions = PillContent::Actions;

    TabPill(Animator& animator, Sources sources, Actions actions, QWidget* parent = nullptr);

    // Places the pill at `pillFrame` (in the parent's coordinates) beside a
    // card on `edge`; the widget's own geometry follows from it.
    void place(const QRectF& pillFrame, NotchEdge edge);
    // The card opened or closed; `instant` switches without animation.
    void setOpen(bool open, bool instant);
    void setBackdrop(const PillBackdrop& backdrop);

    // The pill's rectangle in this widget.
    QRectF pill() const { return m_pill; }
    PillContent& content() const { return *m_content; }
    PillPeek& peek() { return m_peek; }
    const Reveal& reveal() const { return m_reveal; }
    // How far the still background is shown, 0 to 1.
    qreal stillLevel() const { return m_still.value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followReveal();
    void settleReveal();

    PillPeek m_peek;
    PillContent* m_content;
    PillBackdrop::Painter m_stillBackdrop;
    QRectF m_pill;
    Reveal m_reveal;
    MotionValue m_still;
    // The content as it was when its coming or going began, drawn with the
    // reveal's look while it moves.
    TransitionSnapshot m_snapshot;
};

}  // namespace kelto
