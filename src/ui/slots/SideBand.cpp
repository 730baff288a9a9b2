#include "ui/slots/SideBand.h"

#include "ui/kit/Spacing.h"
#include "ui/slots/ArrangeableSlot.h"
#include "ui/slots/SidePlaceView.h"
#include "ui/slots/SlotLift.h"
#include "ui/slots/SlotStyle.h"

#include <QGraphicsOpacityEffect>

namespace kelto {

namespace {

constexpr qreal sideBandCardWidth = 520;
// How far the closed places move toward the housing, and the open sides'
// distance from the card's ends.
constexpr int sideBandClosedInset = Spacing::small;
constexpr int sideBandOpenPadding = Spacing::page;
constexpr int sideBandSideSpacing = Spacing::large;

QWidget* transparentRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setAttribute(Qt::WA_NoSystemBackground);
    return row;
}

}  // namespace

SideBand::SideBand(const SlotSources& sources, Animator& animator, QWidget* parent)
    : SideBand(sources, animator, SlotArranging{}, parent) {}

SideBand::SideBand(const SlotSources& sources, Animator& animator, const SlotArranging& arranging, QWidget* parent)
    : QWidget(parent), m_closedRow(transparentRow(this)), m_openRow(transparentRow(this)),
      m_closedFade(new QGraphicsOpacityEffect(m_closedRow)), m_openFade(new QGraphicsOpacityEffect(m_openRow)),
      m_closedOpacity(animator, 1), m_openOpacity(animator, 0) {
    setAttribute(Qt::WA_NoSystemBackground);
    m_closedRow->setGraphicsEffect(m_closedFade);
    m_openRow->setGraphicsEffect(m_openFade);
    m_openFade->setOpacity(0);
    // A row faded out is hidden, so its readings stop renewing themselves.
    for (auto [value, effect, row] : {std::tuple(&m_closedOpacity, m_closedFade, m_closedRow),
                                      std::tuple(&m_openOpacity, m_openFade, m_openRow)}) {
        connect(value, &MotionValue::changed, effect, [effect, row](qreal opacity) {
            effect->setOpacity(opacity);
            row->setVisible(opacity > 0);
        });
    }
    m_openRow->hide();
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        const bool closed = place == NotchSlotPlace::ClosedLeft || place == NotchSlotPlace::ClosedRight;
        auto* slot = new ArrangeableSlot(place, sources, animator, arranging, closed ? m_closedRow : m_openRow);
        // Only the open places answer a tap.
        slot->view().setTappable(!closed);
        slot->view().tapped = [this](NotchSlot kind) {
            if (activated)
                activated(kind);
        };
        m_places.insert(place, slot);
    }
    if (arranging.arranges())
        m_lift = new SlotLift(*arranging.drag, animator, [this](NotchSlotPlace place) { return &slot(place); }, this);
}

SidePlaceView& SideBand::place(NotchSlotPlace place) const { return m_places.value(place)->view(); }

ArrangeableSlot& SideBand::slot(NotchSlotPlace place) const { return *m_places.value(place); }

void SideBand::follow(const State& state) {
    m_state = state;
    if (state.open != m_wasOpen) {
        fadeRows(state.open, state.instant);
        m_wasOpen = state.open;
    }
    // Only the row that shows takes the pointer.
    m_closedRow->setAttribute(Qt::WA_TransparentForMouseEvents, state.open);
    m_openRow->setAttribute(Qt::WA_TransparentForMouseEvents, !state.open);
    layOut();
}

// The closed row gives way at once and comes back late; the open row comes
// in a moment after the card starts to open.
void SideBand::fadeRows(bool open, bool instant) {
    if (instant) {
        m_closedOpacity.setValue(open ? 0 : 1);
        m_openOpacity.setValue(open ? 1 : 0);
        return;
    }
    m_closedOpacity.animateTo(open ? 0 : 1, open ? Motion::easeOut(0.05) : Motion::easeOut(0.16).delayed(0.06));
    m_openOpacity.animateTo(open ? 1 : 0, open ? Motion::easeOut(0.18).delayed(0.08) : Motion::easeOut(0.05));
}

void SideBand::resizeEvent(QResizeEvent*) { layOut(); }

// The band moved in the window: the places' frames there moved with it.
void SideBand::moveEvent(QMoveEvent*) {
    for (ArrangeableSlot* slot : std::as_const(m_places))
        slot->reportFrames();
}

void SideBand::layOut() {
    m_closedRow->setGeometry(rect());
    m_openRow->setGeometry(rect());
    if (m_lift)
        m_lift->setGeometry(rect());
    layOutClosed(rect());
    layOutOpen(rect());
}

// Beside the band: each closed place in its wing, moved a little toward
// the housing. On a side edge the two stand above each other.
void SideBand::layOutClosed(const QRect& strip) {
    const NotchMetrics& metrics = m_state.metrics;
    const int chin = int(metrics.chin);
    const int hole = int(metrics.hole);
    SlotStyle style = SlotStyle::of(false, false, false);
    style.bandHeight = metrics.height;
    style.hole = metrics.hole;
    style.chin = metrics.chin;
    ArrangeableSlot& left = slot(NotchSlotPlace::ClosedLeft);
    ArrangeableSlot& right = slot(NotchSlotPlace::ClosedRight);
    left.show(m_state.places.shown(true, false), style);
    right.show(m_state.places.shown(false, false), style);
    right.view().showMark(m_state.mark);
    const int limit = int(SidePlaces::closedWidth(metrics.chin));
    if (isVertical(m_state.edge)) {
        const int top = strip.center().y() - (2 * chin + hole) / 2;
        left.setFrame(QRect(strip.left(), top + sideBandClosedInset, strip.width(), chin));
        right.setFrame(QRect(strip.left(), top + chin + hole - sideBandClosedInset, strip.width(), chin));
        return;
    }
    const int start = strip.center().x() - (2 * chin + hole) / 2;
    const int wing = std::min(chin, limit);
    left.setFrame(QRect(start + sideBandClosedInset + (chin - wing) / 2, strip.top(), wing, strip.height()));
    right.setFrame(
        QRect(start + chin + hole - sideBandClosedInset + (chin - wing) / 2, strip.top(), wing, strip.height()));
}

// Beside the open card: each side its outer place at the card's end and,
// when split, its inner place toward the housing.
void SideBand::layOutOpen(const QRect& strip) {
    const int card = int(sideBandCardWidth);
    const int left = strip.center().x() - card / 2;
    const qreal hole = m_state.metrics.hole;
    const SidePlaces::OpenSide side = m_state.places.openSide(true, hole, m_state.editing);
    const int room = int(side.room);
    layOutSide(true, QRect(left + sideBandOpenPadding, strip.top(), room, strip.height()));
    layOutSide(false, QRect(left + card - sideBandOpenPadding - room, strip.top(), room, strip.height()));
}

void SideBand::layOutSide(bool leading, const QRect& frame) {
    const SidePlaces::OpenSide side = m_state.places.openSide(leading, m_state.metrics.hole, m_state.editing);
    SlotStyle style = SlotStyle::of(true, side.large, !side.split);
    style.bandHeight = m_state.metrics.height;
    style.hole = m_state.metrics.hole;
    style.chin = m_state.metrics.chin;
    ArrangeableSlot& outer = slot(leading ? NotchSlotPlace::OpenLeft : NotchSlotPlace::OpenRight);
    ArrangeableSlot& inner = slot(leading ? NotchSlotPlace::OpenLeftInner : NotchSlotPlace::OpenRightInner);
    // The outer place's grip makes it large, or small again, while its
    // inner place holds nothing.
    outer.show(m_state.places.shown(leading, true), style, side.innerEmpty);
    inner.show(m_state.places.shownInner(leading), style);
    inner.setVisible(side.split);
    const int width = int(side.placeWidth);
    if (!side.split) {
        outer.setFrame(frame);
        return;
    }
    // The outer places sit at the card's far ends, the inner ones toward
    // the housing.
    const QRect first(frame.left(), frame.top(), width, frame.height());
    const QRect second(frame.left() + width + sideBandSideSpacing, frame.top(), width, frame.height());
    outer.setFrame(leading ? first : second);
    inner.setFrame(leading ? second : first);
}

}  // namespace kelto
