/*
 * Draws a tab item in the item's place whenever editing or dragging changes how it looks. Signals
 * from the editor and the drag set animated values for opacity, scale, highlight and lift, and
 * followLook() then decides whether the item is drawn here or by itself. The item's picture is
 * painted either lifted or resting. Meanwhile the item's frame in the window is reported to the
 * drop targets, and the same stored frame is the base from which a lifted item follows the
 * pointer.
 */
#include "ui/pill/PillArrange.h"

#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/PageEditing.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/Wiggle.h"
#include "ui/pill/PageRemovalButton.h"
#include "ui/pill/TabItem.h"

#include <QEvent>
#include <QPainter>

namespace kelto {

namespace {

// Room around the item for its growth, rocking and lifted shadow.
constexpr qreal kPillArrangeMargin = LiftLook::shadowRadius + LiftLook::shadowDrop;

Motion pillArrangeChange() { return Motion::easeOut(PillArrange::changeSeconds); }

}  // namespace

PillArrange::PillArrange(Animator& animator, Sources sources, TabItem& item, QWidget* parent)
    : QWidget(parent), m_animator(animator), m_sources(sources), m_item(item),
      m_button(new PageRemovalButton(animator, parent)), m_highlight(animator, 0), m_scale(animator, 1),
      m_opacity(animator, 1), m_liftX(animator, 0), m_liftStrength(animator, 0), m_wiggle(animator) {
    // Mouse events pass through to what lies beneath. The button is created as a sibling because a
    // child of this view would lose its clicks as well.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_button->hide();
    connect(m_button, &PageRemovalButton::clicked, this, [this] { m_sources.editing.toggleRemoval(m_pageId); });

    connect(&sources.editing, &PageEditing::pageIDChanged, this, &PillArrange::followEditing);
    connect(&sources.editing, &PageEditing::removingChanged, this, &PillArrange::followEditing);
    connect(&sources.drag, &ArrangeDrag::targetChanged, this, &PillArrange::followDrop);
    connect(&sources.drag, &ArrangeDrag::itemChanged, this, &PillArrange::followLift);
    connect(&sources.drag, &ArrangeDrag::pointerChanged, this, &PillArrange::followPointer);
    connect(&item, &TabItem::lookChanged, this, &PillArrange::repaintItem);
    // Settling matters as well as changing: the last of these values to come to rest is what lets
    // followLook() hand the drawing back to the item.
    for (MotionValue* value : {&m_highlight, &m_scale, &m_opacity, &m_liftStrength}) {
        connect(value, &MotionValue::changed, this, &PillArrange::repaintItem);
        connect(value, &MotionValue::settled, this, &PillArrange::followLook);
    }
    connect(&m_liftX, &MotionValue::changed, this, [this] {
        placeButton();
        repaintItem();
    });
    connect(&m_wiggle, &Wiggle::rocked, this, &PillArrange::repaintItem);
    connect(&m_wiggle, &Wiggle::rockingChanged, this, &PillArrange::repaintItem);
    watchAncestors();
}

PillArrange::~PillArrange() {
    // The button belongs to this view's parent, so it would not go away with the view.
    delete m_button;
}

void PillArrange::setPage(const QString& pageId, qsizetype index) {
    const bool moved = pageId != m_pageId;
    m_pageId = pageId;
    m_index = index;
    // Forgetting the old frame makes reportFrame() register the new id even if the item has not
    // moved.
    if (moved)
        m_place = QRectF();
    reportFrame();
    followEditing();
    followDrop();
    followLift();
}

bool PillArrange::editing() const { return m_sources.editing.pageId().has_value(); }

bool PillArrange::marked() const { return m_sources.editing.removing().contains(m_pageId); }

bool PillArrange::isLifted() const {
    const std::optional<ArrangeItem>& item = m_sources.drag.item();
    return item && *item == ArrangeItem::page(m_pageId);
}

// Three answers: nothing when the drag is not over this page, true when the page would take the
// widget, false when it refuses it.
std::optional<bool> PillArrange::dropState() const {
    const std::optional<ArrangeTarget>& target = m_sources.drag.target();
    if (!target || target->kind() != ArrangeTarget::Kind::Page || target->pageId() != m_pageId)
        return std::nullopt;
    return target->accepts();
}

qreal PillArrange::angleDegrees() const {
    return m_wiggle.isRocking() ? Wiggle::angleDegrees(int(m_index) + wiggleSeedOffset, wiggleWidth, m_animator.now()) : 0;
}

// The item's frame in the window moves with the item and with every widget
// it sits in, up to the window.
void PillArrange::watchAncestors() {
    // The old chain is released in full before the new one is watched, or widgets the item has
    // left would go on reporting. Some may be gone by now, hence the null check.
    for (const QPointer<QObject>& watched : std::as_const(m_watched))
        if (watched)
            watched->removeEventFilter(this);
    m_watched.clear();
    for (QWidget* widget = &m_item; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched << widget;
    }
}

bool PillArrange::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // A new parent changes the chain and can change the frame as well, so this goes on to report
    // it.
    case QEvent::ParentChange:
        watchAncestors();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
        reportFrame();
        // The button is placed by the item's geometry in its own parent, which does not change
        // when a widget further up moves.
        if (watched == &m_item)
            placeButton();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PillArrange::reportFrame() {
    if (m_pageId.isEmpty())
        return;
    const QRectF frame(m_item.mapTo(m_item.window(), QPointF(0, 0)), QSizeF(m_item.size()));
    // Several watched widgets can report the same move, so an unchanged frame is not passed on
    // again.
    if (frame == m_place)
        return;
    m_place = frame;
    m_sources.targets.setPage(m_pageId, frame);
}

// Marks fade in the press's own short ease-out; a page that may not go
// shows no button at all.
void PillArrange::followEditing() {
    const bool isMarked = marked();
    m_opacity.animateTo(isMarked ? markedOpacity : 1, pillArrangeChange());
    m_button->setPage(isMarked, m_index);
    m_button->setVisible(editing() && m_sources.editing.canRemove(m_pageId));
    placeButton();
    followWiggle();
    followLook();
}

void PillArrange::followDrop() {
    const std::optional<bool> state = dropState();
    // The last answer is kept when the drag leaves, so the highlight fades out in the colour it
    // had.
    if (state)
        m_accepting = *state;
    m_highlight.animateTo(state ? 1 : 0, pillArrangeChange());
    // Only a page that accepts grows; a refusing one shows the highlight at its normal size.
    m_scale.animateTo(state == true ? dropScale : 1, pillArrangeChange());
    // Must come after the animations start: at first the highlight's value is still 0, and only
    // its target tells drawsItem() to take over.
    followLook();
}

// Lifting jumps to the pointer; dropping glides home.
void PillArrange::followLift() {
    const bool lifted = isLifted();
    // setPage() calls this too, so the motions start only when the lifted state really changes.
    if (lifted != m_lifted) {
        m_lifted = lifted;
        if (lifted) {
            m_liftStrength.setValue(1);
            followPointer();
        } else {
            // The strength fades as the item glides home, which keeps the lifted painting in use
            // on the way back.
            m_liftStrength.animateTo(0, pillArrangeChange());
            m_liftX.animateTo(0, pillArrangeChange());
        }
    }
    followWiggle();
    followLook();
}

// The item's left edge lands at the pointer less where it was grabbed; it
// keeps its height.
void PillArrange::followPointer() {
    if (!m_lifted)
        return;
    const ArrangeDrag& drag = m_sources.drag;
    // The offset is measured from the item's resting place in the window: pointer at 240, grabbed
    // 12 in, resting at 200 gives 28.
    m_liftX.setValue(drag.pointer().x() - drag.grab().width() - m_place.left());
}

void PillArrange::followWiggle() { m_wiggle.follow(editing() && !m_lifted); }

// The button's top-trailing corner sits 1 right of and 2 above the item's,
// and goes along with a lifted item.
void PillArrange::placeButton() {
    const QRectF item(m_item.geometry());
    const qreal side = PageRemovalButton::side;
    // For an item whose right edge is 100 and top is 8, the button spans 87 to 101 and starts at
    // 6.
    const QRectF frame(item.right() + 1 - side + m_liftX.value(), item.top() - 2, side, side);
    m_button->setGeometry(frame.toRect());
}

// True while anything differs from the item's plain look. Targets are checked for the highlight so
// that it counts before its first frame, and values so that a fade out is drawn to its end.
bool PillArrange::drawsItem() const {
    return editing() || m_lifted || m_highlight.value() > 0 || m_highlight.target() > 0 ||
           m_liftStrength.value() > 0 || m_opacity.value() < 1 || m_scale.value() != 1;
}

void PillArrange::followLook() {
    m_item.setDrawnElsewhere(drawsItem());
    repaintItem();
}

QRectF PillArrange::drawnArea() const {
    // The item's geometry is used here as this view's own coordinates, so the view has to share
    // its origin with the item's parent.
    const QRectF home(m_item.geometry());
    return home.translated(m_liftX.value(), 0)
        .adjusted(-kPillArrangeMargin, -kPillArrangeMargin, kPillArrangeMargin, kPillArrangeMargin);
}

void PillArrange::repaintItem() {
    const QRectF area = drawnArea();
    // The area painted last time is included, or a moving item would leave its old picture behind.
    update(area.united(m_lastArea).toAlignedRect());
    m_lastArea = area;
}

void PillArrange::paintEvent(QPaintEvent*) {
    if (!m_item.isDrawnElsewhere())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF home(m_item.geometry());
    if (m_lifted || m_liftStrength.value() > 0) {
        painter.setOpacity(m_opacity.value());
        const qreal strength = m_liftStrength.value();
        m_liftLook.paint(painter, home.translated(m_liftX.value(), 0), m_item.picture(),
                         {.scale = 1 + (LiftLook::liftedScale - 1) * strength,
                          .angleDegrees = angleDegrees(),
                          .horizontal = true,
                          .strength = strength});
        return;
    }
    paintResting(painter, home);
}

// The drop highlight behind the item, both grown about its centre while the
// page takes the dragged widget, faded while marked, rocked while edited.
void PillArrange::paintResting(QPainter& painter, const QRectF& home) {
    // The rectangle is centred on the origin, so that the rotation and scaling below turn and grow
    // the item about its middle.
    const QRectF item(-home.width() / 2, -home.height() / 2, home.width(), home.height());
    painter.translate(home.center());
    painter.rotate(angleDegrees());
    painter.scale(m_scale.value(), m_scale.value());
    painter.setOpacity(m_opacity.value());
    if (m_highlight.value() > 0) {
        QColor tint = m_accepting ? Ink::white(0.28) : Ink::arrangeRed(0.6);
        // The highlight's level multiplies the tint's own alpha: halfway in, white at 0.28 is
        // drawn at 0.14.
        tint.setAlphaF(float(tint.alphaF() * m_highlight.value()));
        painter.fillPath(TileShape::capsule().path(item), tint);
    }
    const QPixmap& picture = m_item.picture();
    // The whole pixmap, measured in its own pixels, is fitted to the item's frame, so its
    // resolution does not affect the size drawn.
    painter.drawPixmap(item, picture, QRectF(picture.rect()));
}

}  // namespace kelto
