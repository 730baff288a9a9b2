/*
 * Shows one widget on its page and, while that page is edited, replaces the live view by a still
 * picture with the editor's chrome. setEditingHere() and setSize() renew the view where needed and
 * bring the layout and the screen reader's actions up to date. Painting uses two caches: m_picture
 * holds the view, m_still that picture with outline, grip and size label. paintEvent() turns
 * m_still by the current angle, so rocking renews neither. A change to the painted chrome has to
 * go through forgetStill(), or the old chrome stays on screen. Selecting, removing and the screen
 * reader's moves are passed to PageEditing.
 */
#include "ui/pages/EditableWidget.h"

#include "core/Localization.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Radius.h"
#include "ui/kit/RemoveCircle.h"
#include "ui/kit/ResizeGrip.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/Wiggle.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace kelto {

namespace {

// Lengths in the widget's own coordinates. The gap and both sides also enter the mask in
// followChrome(), which clips drawing, so a larger value moves the clickable area along with the
// picture.
constexpr qreal editableOutlineGap = Spacing::small;
constexpr qreal editableOutlineRadius = Radius::largeTile;
constexpr qreal editableRemoveSide = 20;
constexpr qreal editableGripSide = 22;
constexpr TextStyle editableSizeStyle = TextRole::footnote.withWeight(QFont::DemiBold);

}  // namespace

EditableWidget::EditableWidget(const PageViews& context, QString pageId, NotchWidget widget, QWidget* parent)
    : QWidget(parent), m_context(context), m_pageId(std::move(pageId)), m_widget(widget),
      m_size(context.editing.offers().defaultSize(widget)) {
    // The remove button has to exist before makeView() runs, because layOut() places it. It is a
    // child widget and not part of m_still, so it gets its turn through the function passed here.
    m_remove = RemoveCircle::button(context.animator, editableRemoveSide, 10, this, [this] { return turn(*m_remove); });
    m_remove->setHelp(L("%@ entfernen", label(widget)));
    connect(m_remove, &QAbstractButton::clicked, this, [this] { m_context.editing.toggle(m_widget); });
    // The outline and the size label look different when selected and are baked into m_still, so a
    // new selection has to discard it.
    connect(&context.editing, &PageEditing::selectionChanged, this, &EditableWidget::forgetStill);
    // The moves to other pages depend on the pages and their marks; the
    // moves and sizes on this page are worked out when they are asked for,
    // or follow the widget's size.
    connect(&context.editing, &PageEditing::removingChanged, this, &EditableWidget::followActions);
    connect(&context.pages, &NotchPages::pagesChanged, this, &EditableWidget::followActions);
    // A starting height from the widget's default size; setSize() later replaces it with the room
    // the page gives.
    m_height = WidgetFrame::size(widget, m_size).height();
    makeView();
    followChrome();
}

// A new height alone keeps the view and merely lays it out again; a new size makes another view.
// Without a view the early return is skipped, so the chrome is still laid out.
void EditableWidget::setSize(WidgetSize size, qreal height) {
    if (size == m_size && height == m_height && m_view)
        return;
    const bool remake = size != m_size;
    m_size = size;
    m_height = height;
    if (remake)
        makeView();
    setFixedSize(sizeHint());
    // Called directly as well as from resizeEvent(), since Qt holds back the resize event of a
    // hidden widget until it is shown.
    layOut();
    // The list of sizes leaves out the current one, so it has to be rebuilt after a resize.
    followActions();
    forgetStill();
}

QSize EditableWidget::sizeHint() const {
    // The spot {0, 0} serves only to obtain the block's width; the height is the one the page
    // gave. With a margin of 12, a widget of 150 by 90 would ask for 174 by 114.
    const qreal width = WidgetFrame::block({0, 0}, m_size).width();
    return QSizeF(width + 2 * margin, m_height + 2 * margin).toSize();
}

// A widget's view is made anew when its page goes into or out of editing,
// so nothing it was doing carries over into the editor.
void EditableWidget::setEditingHere(bool editing) {
    if (m_editingHere == editing)
        return;
    m_editingHere = editing;
    // makeView() reads the new m_editingHere. followChrome() is still needed after it for the
    // mask, the remove button and the actions, and it also covers the case that no view was made.
    makeView();
    followChrome();
}

void EditableWidget::makeView() {
    // The old view goes first; m_view is a QPointer and turns null with it. If the context has no
    // factory or the factory returns null, the method stops here with no view.
    delete m_view;
    m_view = m_context.makeView ? m_context.makeView(m_widget, m_size, this) : nullptr;
    if (!m_view)
        return;
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents, m_editingHere);
    // A new child is stacked on top of its siblings, so without this the view would cover the
    // remove button.
    m_view->lower();
    layOut();
    // While editing the view stays hidden and serves as the source for m_picture, which still()
    // renders anew after it is cleared here.
    m_view->setVisible(!m_editingHere);
    m_picture = QPixmap();
    forgetStill();
}

void EditableWidget::layOut() {
    if (m_view)
        m_view->setGeometry(frame().toRect());
    // Before rockingFrame() adapts it, the button's square reaches 4 past the widget's right and
    // top edges. With the right edge at 200 it spans 184 to 204.
    const QRectF widget = frame();
    m_remove->setGeometry(RemoveCircle::rockingFrame(
        QRectF(widget.right() - editableRemoveSide + 4, widget.top() - 4, editableRemoveSide, editableRemoveSide)));
}

void EditableWidget::resizeEvent(QResizeEvent*) {
    layOut();
    followChrome();
}

QRectF EditableWidget::frame() const {
    return {qreal(margin), qreal(margin), WidgetFrame::block({0, 0}, m_size).width(), m_height};
}

// The grip reaches 5 past the lower right corner: with the right edge at 200 it spans 183 to 205.
QRectF EditableWidget::gripFrame() const {
    const QRectF widget = frame();
    return {widget.right() - editableGripSide + 5, widget.bottom() - editableGripSide + 5, editableGripSide,
            editableGripSide};
}

// The label is centred on the lower edge, 11 above it and 9 below: with the bottom at 100 it spans
// 89 to 109. Its width follows the text, so it can be wider than a narrow widget.
QRectF EditableWidget::sizeLabelFrame() const {
    const qreal width = editableSizeStyle.lineWidth(label(m_size), *this) + 16;
    const QRectF widget = frame();
    return {widget.center().x() - width / 2, widget.bottom() + 9 - 20, width, 20};
}

bool EditableWidget::offersSeveral() const { return m_context.editing.offers().sizes(m_widget).size() > 1; }

bool EditableWidget::selected() const {
    return m_editingHere && m_context.editing.selection() == PageEditing::Selection(m_widget);
}

// The angle is not part of m_still, so a step of the rocking repaints without discarding the
// cache. The button is updated separately because it paints itself.
void EditableWidget::setAngle(qreal degrees) {
    if (m_angle == degrees)
        return;
    m_angle = degrees;
    // Only the turning widget and its chrome need drawing again, not the
    // margin around them.
    update(frame().adjusted(-8, -8, 8, 12).toAlignedRect());
    m_remove->update();
}

// The widget's rocking turn about its centre, for a part of its chrome that
// is a widget of its own.
QTransform EditableWidget::turn(const QWidget& part) const {
    // The pivot is given in the part's own coordinates. With the widget's centre at (100, 60) and
    // the part at (180, 5) it is (-80, 55). While picture() captures, the angle counts as 0.
    return Wiggle::turn(frame().center() - part.pos(), m_capturing ? 0 : m_angle);
}

void EditableWidget::setDragged(bool dragged) {
    if (m_dragged == dragged)
        return;
    m_dragged = dragged;
    if (dragged)
        raise();
    m_remove->setVisible(m_editingHere && !dragged);
    update();
}

// The grip is painted with this state and lies in m_still, so the cache has to go.
void EditableWidget::setResizing(bool resizing) {
    if (m_resizing == resizing)
        return;
    m_resizing = resizing;
    forgetStill();
}

// Outside editing only the widget takes the pointer; while editing, the
// outline, the remove button, the size label and the grip do.
void EditableWidget::followChrome() {
    m_remove->setVisible(m_editingHere);
    if (m_view) {
        m_view->setAttribute(Qt::WA_TransparentForMouseEvents, m_editingHere);
        m_view->setVisible(!m_editingHere);
    }
    // The mask clips drawing as well as the pointer, so it has to cover all the chrome: 2 beyond
    // the outline's gap, the button and, with several sizes, label and grip.
    QRegion taking(frame().toRect());
    if (m_editingHere) {
        const QRectF widget = frame().adjusted(-editableOutlineGap - 2, -editableOutlineGap - 2,
                                               editableOutlineGap + 2, editableOutlineGap + 2);
        taking = QRegion(widget.toAlignedRect()) + m_remove->geometry();
        if (offersSeveral())
            taking += QRegion(sizeLabelFrame().toAlignedRect()) + QRegion(gripFrame().toAlignedRect());
    }
    setMask(taking);
    followActions();
    update();
}

// What a screen reader can do with the widget while its page is edited:
// move it a column, give it another size, send it to another page.
void EditableWidget::followActions() {
    if (!m_editingHere) {
        NamedActions::set(*this, {});
        return;
    }
    // The actions capture the editing model and plain values but not this view, so running one
    // touches none of its members.
    PageEditing& editing = m_context.editing;
    const NotchWidget widget = m_widget;
    QList<NamedActions::Action> actions;
    actions.append({L("%@ nach links", label(widget)), [&editing, widget] { editing.moveBy(widget, -1); }});
    actions.append({L("%@ nach rechts", label(widget)), [&editing, widget] { editing.moveBy(widget, 1); }});
    for (const WidgetSize size : editing.offers().sizes(widget))
        if (size != m_size)
            actions.append({L("Größe: %@", label(size)), [&editing, widget, size] { editing.resize(widget, size); }});
    const QList<NotchPage>& pages = m_context.pages.pages();
    for (int i = 0; i < pages.size(); ++i) {
        const QString id = pages[i].id;
        // The widget's own page and pages without a destination for it get no action. Page numbers
        // start at 1, so the page at index 0 is announced as page 1.
        if (id != m_pageId && editing.destination(widget, id))
            actions.append({L("Auf Seite %lld", i + 1), [&editing, widget, id] { editing.move(widget, id); }});
    }
    NamedActions::set(*this, actions);
    setAccessibleName(label(widget));
}

bool EditableWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !m_editingHere || !offersSeveral())
        return QWidget::event(event);
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    QString help;
    // The grip is tested first, so its help wins where it overlaps the size label. Elsewhere a
    // tooltip still open is hidden.
    if (gripFrame().contains(at))
        help = L("Ziehen ändert die Größe");
    else if (sizeLabelFrame().contains(at))
        help = L("Größe von %@ ändern", label(m_widget));
    if (help.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(help), this);
    return true;
}

void EditableWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_editingHere || event->button() != Qt::LeftButton)
        return;
    // The place of the release decides, so letting go outside the outline and the label selects
    // nothing.
    const QPointF at = event->position();
    const QRectF outline = frame().adjusted(-editableOutlineGap, -editableOutlineGap, editableOutlineGap,
                                            editableOutlineGap);
    if (outline.contains(at) || (offersSeveral() && sizeLabelFrame().contains(at)))
        m_context.editing.select(m_widget);
}

// Measures how far the label passes the frame, rounded up. A label 71 wide on a widget 60 wide
// passes it by 5.5 on both sides, which becomes 6; below, it is 9. The label never reaches the top
// edge, hence 0.
QMarginsF EditableWidget::pictureOverhang() const {
    if (!offersSeveral())
        return {};
    const QRectF widget = frame();
    const QRectF label = sizeLabelFrame();
    // Whole points, so that the picture's area stays on whole pixels.
    const auto past = [](qreal length) { return std::ceil(std::max<qreal>(0, length)); };
    return {past(widget.left() - label.left()), 0, past(label.right() - widget.right()),
            past(label.bottom() - widget.bottom())};
}

// The widget's own frame and its size label as they draw at rest, whatever
// the widget is doing now.
QPixmap EditableWidget::picture() const {
    auto* self = const_cast<EditableWidget*>(this);
    const QRect area = frame().marginsAdded(pictureOverhang()).toAlignedRect();
    QPixmap picture(area.size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    // The flag makes paintEvent() draw upright, and draw at all while the widget is dragged. It
    // has to be reset after the render, or the widget would stop rocking.
    self->m_capturing = true;
    self->render(&picture, QPoint(), QRegion(area), QWidget::DrawChildren);
    self->m_capturing = false;
    return picture;
}

void EditableWidget::paintEvent(QPaintEvent*) {
    // A dragged widget is drawn where the pointer holds it, not here.
    if (!m_editingHere || (m_dragged && !m_capturing))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = frame().center();
    painter.translate(centre);
    // Shifting to the centre and back makes the turn go about the widget's middle instead of the
    // view's top left corner.
    painter.rotate(m_dragged || m_capturing ? 0 : m_angle);
    painter.translate(-centre);
    painter.drawPixmap(QPointF(0, 0), still());
}

// The widget with its chrome as it stands still, drawn once and turned as a
// whole while it rocks.
const QPixmap& EditableWidget::still() const {
    if (!m_still.isNull())
        return m_still;
    const qreal ratio = devicePixelRatioF();
    // Rendered once per view and kept when forgetStill() runs, so a new selection repaints the
    // chrome without rendering the view again. The pixmaps are sized in device pixels: 100 by 80
    // at ratio 2 gives 200 by 160.
    if (m_picture.isNull() && m_view) {
        m_picture = QPixmap(m_view->size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        m_view->render(&m_picture, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    m_still = QPixmap(QWidget::size() * ratio);
    m_still.setDevicePixelRatio(ratio);
    m_still.fill(Qt::transparent);
    QPainter painter(&m_still);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_picture.isNull())
        painter.drawPixmap(frame().topLeft(), m_picture);
    paintChrome(painter);
    return m_still;
}

// Drops the composed picture but keeps m_picture; the next paint composes it again.
void EditableWidget::forgetStill() {
    m_still = QPixmap();
    update();
}

void EditableWidget::paintChrome(QPainter& painter) const {
    const bool on = selected();
    const qreal line = on ? 2 : 1;
    const QRectF outline = frame().adjusted(-editableOutlineGap, -editableOutlineGap, editableOutlineGap,
                                            editableOutlineGap);
    QPen pen(Ink::white(on ? 0.9 : 0.35), line);
    if (!on) {
        // Qt counts dashes in pen widths, so dividing by the line's width keeps them at 4 and 3
        // units long whatever the width.
        pen.setDashPattern({4 / line, 3 / line});
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(TileShape::rounded(editableOutlineRadius).path(outline, line / 2));
    if (!offersSeveral())
        return;
    // The label is painted after the grip and so lies on top where the two meet on a narrow
    // widget.
    paintGrip(painter);
    paintSizeLabel(painter);
}

void EditableWidget::paintSizeLabel(QPainter& painter) const {
    const bool on = selected();
    const QRectF capsule = sizeLabelFrame();
    painter.fillPath(TileShape::capsule().path(capsule),
                     on ? Ink::white(1) : Ink::unchosen());
    editableSizeStyle.drawLine(painter, capsule, label(m_size), on ? Ink::black() : Ink::white(1),
                               Qt::AlignCenter);
}

void EditableWidget::paintGrip(QPainter& painter) const { ResizeGrip::paint(painter, gripFrame(), m_resizing); }

}  // namespace kelto
