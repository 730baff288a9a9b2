/*
 * Draws the widget being dragged above the pages and lets it glide to its place when dropped.
 * ArrangeDrag's signals drive it: followItem() takes the picture at pick-up and starts the glide
 * at the drop, followPointer() keeps up with the target. m_widget is set while the widget is held,
 * m_drop while it glides home. m_lift runs from 1, held, to 0, at rest, and landed() is emitted at
 * the end.
 */
#include "ui/pages/LiftedWidget.h"

#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/PageEditing.h"
#include "ui/kit/NewPageBadge.h"
#include "ui/pages/EditableWidget.h"
#include "ui/pages/PagePane.h"
#include "ui/pages/PageStrip.h"

#include <QPainter>

namespace kelto {

namespace {

// At t = 0 this gives from, at t = 1 to; mixed(10, 30, 0.25) is 15.
qreal mixed(qreal from, qreal to, qreal t) { return from + (to - from) * t; }

}  // namespace

LiftedWidget::LiftedWidget(const PageViews& views, PageStrip& strip, QWidget* parent)
    : QWidget(parent), m_views(views), m_strip(strip), m_lift(views.animator) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // Without a drag the view stays hidden and unconnected, which is why the methods below use
    // m_views.drag unchecked.
    if (!views.drag)
        return;
    connect(views.drag, &ArrangeDrag::itemChanged, this, &LiftedWidget::followItem);
    connect(views.drag, &ArrangeDrag::pointerChanged, this, &LiftedWidget::followPointer);
    connect(views.drag, &ArrangeDrag::targetChanged, this, &LiftedWidget::followPointer);
    connect(&m_lift, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    connect(&m_lift, &MotionValue::settled, this, [this] {
        // A widget picked up during the glide sets m_widget again, and then the earlier drop must
        // not hide the view. The state is cleared before landed() goes out.
        if (m_lift.value() == 0 && !m_widget) {
            hide();
            m_drop.reset();
            Q_EMIT landed();
        }
    });
}

// Picking a widget up jumps it to the pointer; dropping it glides it home.
void LiftedWidget::followItem() {
    const std::optional<ArrangeItem> item = m_views.drag->item();
    if (item && item->kind() == ArrangeItem::Kind::Widget) {
        m_widget = item->widget();
        m_page = m_views.editing.pageId().value_or(QString());
        PagePane* pane = m_strip.pane(m_page);
        // If the pane or the view is not found, the picture stays null and paintEvent() draws
        // nothing.
        EditableWidget* view = pane ? pane->widgetView(*m_widget) : nullptr;
        m_picture = view ? view->picture() : QPixmap();
        m_overhang = view ? view->pictureOverhang() : QMarginsF();
        m_size = view ? view->frame().size() : QSizeF();
        m_lift.setValue(1);
        setGeometry(parentWidget()->rect());
        raise();
        show();
        followPointer();
        return;
    }
    if (!m_widget)
        return;
    // The frame at the drop is kept as the start of the glide, since the pointer no longer counts.
    // m_drop has to be copied before m_widget is reset.
    m_dropFrame = liftedFrame();
    m_drop = m_widget;
    m_widget.reset();
    m_overNewPage = false;
    m_lift.animateTo(0, Motion::easeOut(0.15));
}

void LiftedWidget::followPointer() {
    const std::optional<ArrangeTarget> target = m_views.drag->target();
    m_overNewPage = target && target->kind() == ArrangeTarget::Kind::NewPage;
    m_accepts = m_overNewPage && target->accepts();
    // Views made or raised while the drag goes on must not cover it.
    raise();
    update();
}

// Where the dropped widget rests now: on the page under edit, which is the
// page it moved to when it was dropped on another page.
std::optional<QRectF> LiftedWidget::home() const {
    // Without targets or a known frame there is no home; the picture then settles where it was
    // dropped.
    if (!m_views.targets || !m_drop)
        return std::nullopt;
    const QString page = m_views.editing.pageId().value_or(m_page);
    const auto frames = m_views.targets->widgets().value(page);
    if (!frames.contains(*m_drop))
        return std::nullopt;
    const QRectF frame = frames.value(*m_drop);
    return QRectF(mapFrom(window(), frame.topLeft().toPoint()), frame.size());
}

QRectF LiftedWidget::liftedFrame() const {
    // The grab is the pointer's offset inside the widget: pointer (300, 200) and grab (40, 25) put
    // the corner at (260, 175) in the window.
    const QPointF topLeft =
        m_views.drag->pointer() - QPointF(m_views.drag->grab().width(), m_views.drag->grab().height());
    return QRectF(mapFrom(window(), topLeft.toPoint()), m_size);
}

void LiftedWidget::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal lift = m_lift.value();
    QRectF frame = m_widget ? liftedFrame() : m_dropFrame;
    // The home is looked up at each paint, so the glide follows a frame that moves meanwhile.
    // Dropped at left 300 with home at 100, a lift of 0.25 draws it at 150. The size stays that of
    // the picked-up widget.
    if (const std::optional<QRectF> rest = m_widget ? std::nullopt : home())
        frame = QRectF(mixed(rest->left(), frame.left(), lift), mixed(rest->top(), frame.top(), lift),
                       frame.width(), frame.height());
    LiftLook::Pose pose;
    pose.scale = mixed(1, LiftLook::scale(m_overNewPage), lift);
    pose.strength = lift;
    m_look.paint(painter, frame, m_picture, pose, m_overhang);
    if (m_overNewPage && m_widget)
        NewPageBadge::paint(painter,
                            NewPageBadge::frame(frame, m_accepts, int(m_views.editing.draft().size()), *this),
                            m_accepts, int(m_views.editing.draft().size()));
}

}  // namespace kelto
