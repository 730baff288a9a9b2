#pragma once

#include "model/notchview/SidePlaces.h"
#include "model/panel/NotchEdge.h"
#include "model/panel/NotchMetrics.h"
#include "ui/kit/MotionValue.h"
#include "ui/slots/SlotArranging.h"
#include "ui/slots/SlotSources.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;

namespace kelto {

class ArrangeableSlot;
class SidePlaceView;
class SlotLift;

// The strip of the notch that carries the side places: the two closed
// places beside the band, and the up to four places beside the open card,
// each row fading into the other as the card opens and closes. The host
// places the strip over the band along the edge and tells it what to show.
// Given what arranging needs, the places take part in editing the card's
// pages: they are selected, cleared, dragged and resized there.
class SideBand : public QWidget {
    Q_OBJECT

public:
    // What the strip shows at a moment.
    struct State {
        SidePlaces places{{}, {}};
        NotchEdge edge = NotchEdge::Top;
        NotchMetrics metrics;
        bool open = false;
        bool instant = false;
        bool editing = false;
        // The activity mark in place of the closed trailing place.
        std::optional<QString> mark = std::nullopt;
    };

    SideBand(const SlotSources& sources, Animator& animator, QWidget* parent = nullptr);
    SideBand(const SlotSources& sources, Animator& animator, const SlotArranging& arranging,
             QWidget* parent = nullptr);

    void follow(const State& state);
    // A place beside the open card was tapped.
    std::function<void(NotchSlot kind)> activated;

    // The places, for the host's tests: closed left, closed right, open left,
    // open left inner, open right inner, open right.
    SidePlaceView& place(NotchSlotPlace place) const;
    // A place with its editing chrome.
    ArrangeableSlot& slot(NotchSlotPlace place) const;
    // The place being dragged, drawn at the pointer; none without arranging.
    SlotLift* lift() const { return m_lift; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void layOut();
    void layOutClosed(const QRect& strip);
    void layOutOpen(const QRect& strip);
    void layOutSide(bool leading, const QRect& side);
    void fadeRows(bool open, bool instant);

    State m_state;
    bool m_wasOpen = false;
    QWidget* m_closedRow;
    QWidget* m_openRow;
    QGraphicsOpacityEffect* m_closedFade;
    QGraphicsOpacityEffect* m_openFade;
    MotionValue m_closedOpacity;
    MotionValue m_openOpacity;
    QHash<NotchSlotPlace, ArrangeableSlot*> m_places;
    SlotLift* m_lift = nullptr;
};

}  // namespace kelto
