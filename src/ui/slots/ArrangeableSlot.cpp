/*
 * Wraps a SidePlaceView so that its place can be selected, emptied, resized and rearranged while a
 * page is edited. Outside editing the live view is visible; in editing it is hidden, and
 * paintEvent() draws a plate with a still picture of it, turned by the wiggle. followChrome() is
 * the central step: it places and shows the buttons, sets the mask and reports the frames, and has
 * to run after a change of geometry, content, editing or absence. The drag logic learns the frames
 * through the targets object.
 */
#include "ui/slots/ArrangeableSlot.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/SlotSettings.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/PageEditing.h"
#include "model/pages/SlotArrangement.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Radius.h"
#include "ui/kit/RemoveCircle.h"
#include "ui/kit/ResizeGrip.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/Wiggle.h"
#include "ui/slots/SidePlaceView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal arrangeableSlotGrowth = 3;
constexpr qreal arrangeableSlotRadius = Radius::smallPlus;
constexpr qreal arrangeableSlotRemoveSide = 15;
// How far the remove button and the grip reach past the place's corner.
constexpr qreal arrangeableSlotReach = 7;
constexpr qreal arrangeableSlotGripScale = 0.75;

// Gates toggleLarge(): a click on the grip of another place changes nothing.
bool hasLargeForm(NotchSlotPlace place) {
    return place == NotchSlotPlace::OpenLeft || place == NotchSlotPlace::OpenRight;
}

}  // namespace

ArrangeableSlot::ArrangeableSlot(NotchSlotPlace place, const SlotSources& sources, Animator& animator,
                                 const SlotArranging& arranging, QWidget* parent)
    : QWidget(parent), m_place(place), m_arranging(arranging),
      m_view(new SidePlaceView(sources, animator, this)), m_gripActive(animator),
      m_wiggle(animator) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName(label(place));
    makeRemoveButton(animator);
    makeGrip(animator);
    // A slot that is not for arranging keeps only the targets, so its frames can still be
    // reported; the null pointers make editing(), targeted() and lifted() false and turn the
    // button handlers off.
    if (!m_arranging.arranges()) {
        m_arranging = {nullptr, nullptr, m_arranging.targets, nullptr};
    } else {
        connect(m_arranging.editing, &PageEditing::pageIDChanged, this, &ArrangeableSlot::followEditing);
        connect(m_arranging.editing, &PageEditing::selectionChanged, this, qOverload<>(&QWidget::update));
        connect(m_arranging.drag, &ArrangeDrag::targetChanged, this, qOverload<>(&QWidget::update));
        connect(m_arranging.drag, &ArrangeDrag::itemChanged, this, [this] {
            // Only a resize of this very place lights the grip. Lifting the place also arrives
            // here, and followWiggle() then stops its rocking.
            const bool resizing = m_arranging.drag->item() == ArrangeItem::slotSize(m_place);
            m_gripActive.animateTo(resizing ? 1 : 0, Motion::easeOut(0.15));
            followWiggle();
            update();
        });
        SlotSettings::large.watch(*m_arranging.defaults, toRaw(m_place), this, [this] { followGrip(); });
        // Offers selection as a named action besides the click; outside editing it does nothing.
        NamedActions::set(*this, {{L("Bearbeiten"), [this] {
                                        if (editing())
                                            m_arranging.editing->select(m_place);
                                    }}});
    }
    connect(&m_wiggle, &Wiggle::rocked, this, [this](double seconds) {
        turnTo(Wiggle::angleDegrees(int(m_place), placeFrame().width(), seconds));
    });
    // Without this reset the place would stay tilted at its last angle.
    connect(&m_wiggle, &Wiggle::rockingChanged, this, [this](bool rocking) {
        if (!rocking)
            turnTo(0);
    });
    // Has to match the present state before the first pageIDChanged, as followEditing() acts only
    // on a difference.
    m_wasEditing = editing();
    followChrome();
}

ArrangeableSlot::~ArrangeableSlot() = default;

void ArrangeableSlot::makeRemoveButton(Animator& animator) {
    // The callback reads m_remove, which is assigned only when button() returns, so it must not
    // run sooner than that.
    m_remove = RemoveCircle::button(animator, arrangeableSlotRemoveSide, 8, this, [this] { return turn(*m_remove); });
    m_remove->setHelp(L("%@ entfernen", label(m_place)));
    m_remove->setAccessibleName(L("Komplikation %@ entfernen", label(m_place)));
    m_remove->hide();
    // The defaults are checked at click time because the constructor clears them after this
    // connection is made when the slot does not arrange.
    connect(m_remove, &QAbstractButton::clicked, this, [this] {
        if (m_arranging.defaults)
            SlotArrangement::remove(m_place, *m_arranging.defaults);
    });
}

// The grip sits in the place's corner toward the housing, moved outward
// and down, drawn smaller than its box and bent round the other corner on
// the right.
void ArrangeableSlot::makeGrip(Animator& animator) {
    m_grip = new PressableButton(animator, this);
    m_grip->setShape(TileShape::capsule());
    // Follows the place's turn, then shrinks about the centre of the box: a box 20 wide is drawn
    // 15 wide and keeps its middle, which scaling alone would shift toward the origin.
    m_grip->setLabel([this](QPainter& painter, const QRectF& frame) {
        painter.setTransform(turn(*m_grip), true);
        painter.translate(frame.center());
        painter.scale(arrangeableSlotGripScale, arrangeableSlotGripScale);
        painter.translate(-frame.center());
        ResizeGrip::paint(painter, frame, m_gripActive.value(), !isLeading(m_place));
    });
    // Named before the arranging gives it its texts, so it is never a
    // button without a name.
    m_grip->setHelp(L("Größe von %@ ändern", label(m_place)));
    m_grip->hide();
    connect(&m_gripActive, &MotionValue::changed, m_grip, qOverload<>(&QWidget::update));
    connect(m_grip, &QAbstractButton::clicked, this, &ArrangeableSlot::toggleLarge);
}

void ArrangeableSlot::show(NotchSlot kind, const SlotStyle& style, bool sizeGrip) {
    // Compared before the view takes the new kind; afterwards there would be no difference to see.
    const bool changed = m_view->kind() != kind;
    m_view->show(kind, style);
    m_empty = kind == NotchSlot::None;
    m_sizeGrip = sizeGrip;
    // A new style alone leaves the still picture in place; another kind discards it, and
    // paintPlace() takes a new one on demand.
    if (changed)
        m_reading = QPixmap();
    followChrome();
    update();
}

// `frame` is the reading's own area in the parent; the widget is larger by `margin` on each side,
// which leaves room for the plate and the buttons. The closing followChrome() is needed because a
// resizeEvent can run before the view has its new geometry, from which the chrome is measured.
void ArrangeableSlot::setFrame(const QRect& frame) {
    setGeometry(frame.adjusted(-margin, -margin, margin, margin));
    m_view->setGeometry(margin, margin, frame.width(), frame.height());
    followChrome();
}

bool ArrangeableSlot::editing() const { return m_arranging.editing && m_arranging.editing->pageId().has_value(); }

bool ArrangeableSlot::selected() const {
    return editing() && m_arranging.editing->selection() == PageEditing::Selection(m_place);
}

bool ArrangeableSlot::targeted() const {
    return m_arranging.drag && m_arranging.drag->target() == ArrangeTarget::slot(m_place);
}

bool ArrangeableSlot::lifted() const {
    return m_arranging.drag && m_arranging.drag->item() == ArrangeItem::slot(m_place);
}

// As wide as the view but frameHeight high, about the view's vertical middle, so the plate and
// buttons do not depend on the view's height.
QRectF ArrangeableSlot::placeFrame() const {
    const QRectF view = m_view->geometry();
    return {view.left(), view.center().y() - frameHeight / 2, view.width(), frameHeight};
}

// A place 60 wide gets a plate 66 wide, 3 more on each side.
QRectF ArrangeableSlot::plateFrame() const {
    return placeFrame().adjusted(-arrangeableSlotGrowth, -arrangeableSlotGrowth, arrangeableSlotGrowth,
                                 arrangeableSlotGrowth);
}

// The box lies inside the lower corner toward the housing: it ends at the right edge of a leading
// place and starts at the left edge of the others. reportFrames() passes on this box as it is,
// while the visible button is moved outward by arrangeableSlotReach.
QRectF ArrangeableSlot::gripBox() const {
    const QRectF place = placeFrame();
    const qreal side = ResizeGrip::side;
    const qreal left = isLeading(m_place) ? place.right() - side : place.left();
    return {left, place.bottom() - side, side, side};
}

// A page going into editing locks the reading and takes its picture; the
// end of editing hands the place back to the live reading.
void ArrangeableSlot::followEditing() {
    // Going from one edited page straight to another changes the id but not this flag, so the
    // picture and the rocking carry on.
    const bool now = editing();
    if (now == m_wasEditing)
        return;
    m_wasEditing = now;
    m_reading = QPixmap();
    followChrome();
    followWiggle();
    update();
}

void ArrangeableSlot::followChrome() {
    // A place that is away loses its buttons but still counts as edited: the live view stays
    // hidden and takes no mouse input.
    const bool on = editing() && !m_away;
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents, editing());
    m_view->setVisible(!editing());
    const QRectF place = placeFrame();
    // The circle straddles the place's top corner, but moves down as far as
    // it must to stay whole inside the band, whose top edge would cut it.
    const qreal bandTop = -y() + RemoveCircle::kRockRoom;
    // With the place's right edge at 60 the circle spans 52 to 67, so 7 of its 15 reach past the
    // corner.
    m_remove->setGeometry(RemoveCircle::rockingFrame(
        QRectF(place.right() + arrangeableSlotReach - arrangeableSlotRemoveSide,
               std::max(place.top() - arrangeableSlotReach, bandTop), arrangeableSlotRemoveSide,
               arrangeableSlotRemoveSide)));
    m_remove->setVisible(on && !m_empty);
    const qreal outward = isLeading(m_place) ? arrangeableSlotReach : -arrangeableSlotReach;
    m_grip->setGeometry(gripBox().translated(outward, arrangeableSlotReach).toRect());
    m_grip->setVisible(on && m_sizeGrip);
    // isVisibleTo() tells whether the grip would show along with this widget, so the texts are
    // kept current even while the slot itself is hidden.
    if (m_grip->isVisibleTo(this))
        followGrip();
    // The mask limits both painting and mouse input. Outside editing it leaves just the view's
    // area, so the margin catches no clicks; in editing it takes in the plate and those buttons
    // that show.
    QRegion taking(m_view->geometry());
    if (editing()) {
        taking = QRegion(plateFrame().toAlignedRect());
        for (QWidget* button : {static_cast<QWidget*>(m_remove), static_cast<QWidget*>(m_grip)})
            if (button->isVisibleTo(this))
                taking += button->geometry();
    }
    setMask(taking);
    reportFrames();
}

// The grip's texts follow the stored flag; a tap acts only on the flag it
// was drawn with.
void ArrangeableSlot::followGrip() {
    if (!m_arranging.defaults)
        return;
    m_largeShown = SlotArrangement::isLarge(m_place, *m_arranging.defaults);
    m_grip->setHelp(m_largeShown ? L("Ziehen oder klicken: klein") : L("Ziehen oder klicken: groß, die ganze Seite"));
    m_grip->setAccessibleName(m_largeShown ? L("%@ verkleinern", label(m_place))
                                           : L("%@ vergrößern", label(m_place)));
}

void ArrangeableSlot::toggleLarge() {
    if (!m_arranging.defaults || !hasLargeForm(m_place))
        return;
    Defaults& defaults = *m_arranging.defaults;
    if (SlotArrangement::isLarge(m_place, defaults) != m_largeShown)
        return;
    // The watcher on this key then runs followGrip(), which renews m_largeShown for the next
    // click.
    SlotSettings::large.set(defaults, toRaw(m_place), !m_largeShown);
}

// Runs after moves, resizes, showing and chrome changes, so a frame equal to the last one reported
// is not sent again. The frames are in window coordinates, which slots with different parents
// share.
void ArrangeableSlot::reportFrames() {
    if (!m_arranging.targets)
        return;
    const auto inWindow = [this](const QRectF& frame) {
        return QRectF(mapTo(window(), frame.topLeft()), frame.size());
    };
    const QRectF place = inWindow(placeFrame());
    if (place != m_reported) {
        m_reported = place;
        m_arranging.targets->setSlot(m_place, place);
    }
    // When showsGrip() is false, the grip frame reported last is left as it was.
    if (!showsGrip())
        return;
    const QRectF grip = inWindow(gripBox());
    if (grip != m_reportedGrip) {
        m_reportedGrip = grip;
        m_arranging.targets->setSlotGrip(m_place, grip);
    }
}

// While away, followChrome() hides the buttons and paintEvent() draws nothing, but the place's
// frame still goes out to the targets.
void ArrangeableSlot::setAway(bool away) {
    if (m_away == away)
        return;
    m_away = away;
    followChrome();
    update();
}

// Rocks while a page is edited and the place sits at home on screen.
void ArrangeableSlot::followWiggle() { m_wiggle.follow(editing() && !lifted() && isVisible()); }

void ArrangeableSlot::turnTo(qreal degrees) {
    m_angle = degrees;
    update();
    m_remove->update();
    m_grip->update();
}

// The place's rocking turn, for the remove button and the grip, which are
// widgets of their own.
QTransform ArrangeableSlot::turn(const QWidget& part) const {
    // The pivot is the place's centre in the part's own coordinates: a centre at (40, 20) and a
    // part at (60, 5) give (-20, 15), so the parts swing about one common point.
    return Wiggle::turn(placeFrame().center() - part.pos(), m_angle);
}

void ArrangeableSlot::moveEvent(QMoveEvent*) { reportFrames(); }

void ArrangeableSlot::resizeEvent(QResizeEvent*) {
    // The still picture was rendered at the old size.
    m_reading = QPixmap();
    followChrome();
}

void ArrangeableSlot::showEvent(QShowEvent*) {
    followWiggle();
    reportFrames();
}

// Lets followWiggle() stop the rocking, since it asks for a visible widget.
void ArrangeableSlot::hideEvent(QHideEvent*) { followWiggle(); }

void ArrangeableSlot::mouseReleaseEvent(QMouseEvent* event) {
    // A release in the margin outside the plate selects nothing.
    if (editing() && event->button() == Qt::LeftButton && plateFrame().contains(event->position()))
        m_arranging.editing->select(m_place);
    // Accepted in either case, so the release does not travel on to the parent.
    event->accept();
}

// Paints the place upright, without the wiggle's angle, and unlike paintEvent() also while it is
// away or not edited. At a pixel ratio of 2 a plate 66 wide becomes 132 device pixels; the
// translation brings the plate's corner to the picture's origin.
QPixmap ArrangeableSlot::picture() {
    const QRectF plate = plateFrame();
    QPixmap picture((plate.size() * devicePixelRatioF()).toSize());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-plate.topLeft());
    paintPlace(painter);
    return picture;
}

void ArrangeableSlot::paintEvent(QPaintEvent*) {
    if (!editing() || m_away)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = placeFrame().center();
    // QPainter rotates about the origin, so the place's centre is moved there and back again.
    painter.translate(centre);
    painter.rotate(m_angle);
    painter.translate(-centre);
    paintPlace(painter);
}

// The plate with the reading as it was, or the plus sign of an empty place.
void ArrangeableSlot::paintPlace(QPainter& painter) {
    paintPlate(painter);
    if (m_empty) {
        SymbolRole::label.draw(painter, placeFrame(), QStringLiteral("plus"), Ink::white(0.6));
        return;
    }
    // Taken at the first paint that needs it and kept until the kind, the size or the editing
    // state changes. Only the children are rendered, because the view's window background could
    // cover the transparent fill.
    if (m_reading.isNull()) {
        m_reading = QPixmap(m_view->size() * devicePixelRatioF());
        m_reading.setDevicePixelRatio(devicePixelRatioF());
        m_reading.fill(Qt::transparent);
        m_view->render(&m_reading, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    painter.drawPixmap(m_view->geometry().topLeft(), m_reading);
}

void ArrangeableSlot::paintPlate(QPainter& painter) const {
    const bool lit = targeted() || selected();
    // A drop target outranks the selection: a place that is both gets 0.22.
    const qreal fill = targeted() ? 0.22 : selected() ? 0.14 : 0.05;
    const QRectF plate = plateFrame();
    const TileShape shape = TileShape::rounded(arrangeableSlotRadius);
    painter.fillPath(shape.path(plate), Ink::white(fill));
    const qreal line = lit ? 1.5 : 1;
    QPen pen(Ink::white(lit ? 0.9 : 0.35), line);
    if (!lit) {
        // Qt counts dash lengths in pen widths, so dividing by `line` makes them 3 and 2 units
        // long whatever the width. Flat caps keep the dashes from growing into the gaps.
        pen.setDashPattern({3 / line, 2 / line});
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.path(plate, line / 2));
}

}  // namespace kelto
