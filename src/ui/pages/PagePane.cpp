/*
 * Keeps one page's widget views, free cells, seam handles, empty notice and control strip in step
 * with the stored page or, while that page is edited, with the draft. Change signals from the page
 * list and the editing session run follow(), which takes one Contents snapshot and passes it down,
 * so the helpers agree on sizes, spots and height. The widget views are listed both in m_placed,
 * with the values that move them, and in m_widgets, so the two must change together. Moves of the
 * pane or of a widget end in reportFrames(), which gives the arrange gesture window coordinates.
 */
#include "ui/pages/PagePane.h"

#include "core/Localization.h"
#include "model/pages/NotchPage.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/NoticeChip.h"
#include "ui/pages/EmptyCell.h"
#include "ui/pages/SeamHandle.h"
#include "ui/pages/WidgetPicker.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Wiggle.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace kelto {

namespace {

// The grid's own height when the page is drawn without its editor: the
// card's extra height for it and the strip's base, less the padding above.
qreal pageHeight(const WidgetOffers& offers, const QList<NotchWidget>& widgets, const PageGrid::Sizes& sizes,
                 const PageGrid::Layout& layout) {
    return NotchPage::extra(offers, widgets, sizes, layout) + 91 - PagePane::padding;
}

// With reduced motion a short ease replaces the spring; widgets still travel to their new block
// rather than jump.
Motion editMotion() { return Motion::spring(0.28, 0.86).whenReduced(Motion::easeInOut(0.12)); }

}  // namespace

// A widget's view and where it is heading on the grid.
struct PagePane::Placed {
    Placed(EditableWidget* view, Animator& animator) : view(view), x(animator), y(animator) {}

    // Not owned by this struct: the view is a child of m_content, and followWidgets() deletes it
    // when its widget leaves the page.
    EditableWidget* view;
    MotionValue x;
    MotionValue y;
};

PagePane::PagePane(const PageViews& context, QString pageId, QWidget* parent)
    : QWidget(parent), m_context(context), m_pageId(std::move(pageId)), m_wiggle(context.animator) {
    // The control strip is a sibling of this widget, not a child, so the opacity effect that
    // followDimming() sets here leaves the strip at full strength.
    m_content = new QWidget(this);
    connect(&context.pages, &NotchPages::pagesChanged, this, &PagePane::follow);
    // The loop needs all four signals to have the same type; one with other arguments has to be
    // connected on its own.
    for (auto signal : {&PageEditing::pageIDChanged, &PageEditing::draftChanged, &PageEditing::draftSizesChanged,
                        &PageEditing::draftSpotsChanged})
        connect(&context.editing, signal, this, &PagePane::follow);
    // The removal mark changes only the opacity, so it does not go through the whole of follow().
    connect(&context.editing, &PageEditing::removingChanged, this, &PagePane::followDimming);
    if (context.drag)
        connect(context.drag, &ArrangeDrag::itemChanged, this, &PagePane::followDrag);
    connect(&m_wiggle, &Wiggle::rocked, this, &PagePane::rock);
    // When the rocking ends, the views are set upright; otherwise each would stay at the angle of
    // its last step.
    connect(&m_wiggle, &Wiggle::rockingChanged, this, [this](bool rocking) {
        if (!rocking)
            for (EditableWidget* view : std::as_const(m_widgets))
                view->setAngle(0);
    });
    // No signal announces the state that exists already, so the first build is called directly,
    // once m_content is there to hold it.
    follow();
}

// Defaulted here rather than in the header, because destroying m_placed needs the full definition
// of Placed.
PagePane::~PagePane() = default;

// Defined here because reading the QPointer needs the complete WidgetPicker type, which the header
// only declares. The result is null when the last follow() found the page not under edit.
WidgetPicker* PagePane::picker() const { return m_picker; }

// Asks the session afresh each time, unlike m_wasEdited, which keeps the answer of the last
// follow().
bool PagePane::edited() const { return m_context.editing.pageId() == m_pageId; }

// As high as the page's contents were when the pane last followed them;
// the frame is asked for on every step of a moving widget.
QRectF PagePane::gridFrame() const { return {padding, padding, WidgetFrame::gridWidth, m_gridHeight}; }

// The page under edit is at least two rows high.
PagePane::Contents PagePane::contents() const {
    const PageEditing& editing = m_context.editing;
    if (edited()) {
        const PageGrid::Layout layout = editing.layout();
        // The views get the effective sizes, while the height is worked out from the sizes the
        // draft stores; the branch for a page at rest makes the same split.
        return {editing.draft(), editing.effectiveSizes(), layout,
                std::max(129.0, pageHeight(editing.offers(), editing.draft(), editing.draftSizes(), layout))};
    }
    const std::optional<NotchPage> page = m_context.pages.page(m_pageId);
    // A page that is no longer in the list counts as empty, so the pane clears its views instead
    // of keeping stale ones.
    if (!page)
        return {{}, {}, {}, 129};
    const WidgetOffers& offers = m_context.pages.offers();
    const PageGrid::Sizes sizes = NotchPage::allSizes(offers, page->widgets, page->sizes);
    const PageGrid::Layout layout = page->resolved(offers).layout;
    return {page->widgets, sizes, layout, pageHeight(offers, page->widgets, page->sizes, layout)};
}

void PagePane::follow() {
    const Contents now = contents();
    const bool isEdited = edited();
    // Widgets glide only if the mode is the same as at the last follow(); when editing starts or
    // ends they take their places at once, beneath the fade.
    const bool animated = isEdited == m_wasEdited;
    // Going into or out of editing, the editor's parts fade rather than
    // jump: the page as it was fades out over the page as it is.
    if (!animated && isVisible())
        FadingPicture::over(*this, m_context.animator, Motion::easeOut(0.15).whenReduced(Motion::easeInOut(0.12)));
    m_wasEdited = isEdited;
    // Set before the helpers run, since moving a widget calls reportFrames(), which reads this
    // height through gridFrame(). The fading picture has to be started before them too, as they
    // change what it should show.
    m_gridHeight = now.height;
    // Reaches one margin below the grid, because a widget's view is larger than the widget by that
    // margin and would be cut off at the bottom. A grid 100 high still gets room for 129.
    m_content->setGeometry(0, 0, int(paneWidth), int(padding + std::max(now.height, 129.0) + EditableWidget::margin));
    followCells(now);
    followWidgets(now, animated);
    // Runs after followWidgets() so that raising the handles puts them above views made in this
    // same pass.
    followSeams();
    followNotice(now);
    followDimming();
    followPicker(now);
    // Views and handles made above know nothing of a drag already going on, so its marks are
    // applied again.
    followDrag();
    followWiggle();
    reportFrames();
}

// Works in two passes: views whose widget has left the list go first, then each listed widget gets
// a new view or has its old one updated. A view that stays can glide on from where it is.
void PagePane::followWidgets(const Contents& contents, bool animated) {
    const bool isEdited = edited();
    for (auto it = m_placed.begin(); it != m_placed.end();) {
        if (contents.widgets.contains((*it)->view->widget())) {
            ++it;
            continue;
        }
        // The key is read from the view, so this must come before the delete. Deleting the view,
        // the context object of the move connections, also cuts them before the Placed they point
        // to is erased.
        m_widgets.remove((*it)->view->widget());
        delete (*it)->view;
        it = m_placed.erase(it);
    }
    for (const NotchWidget widget : contents.widgets) {
        Placed* placed = nullptr;
        for (const auto& candidate : m_placed)
            if (candidate->view->widget() == widget)
                placed = candidate.get();
        const bool fresh = !placed;
        if (fresh) {
            auto* view = new EditableWidget(m_context, m_pageId, widget, m_content);
            m_placed.push_back(std::make_unique<Placed>(view, m_context.animator));
            placed = m_placed.back().get();
            // The entry sits behind a unique_ptr, so this address stays valid when the vector
            // grows; the lambda below relies on that.
            Placed* moving = placed;
            // Runs on every step of either axis, so the gesture finds the widget where it is drawn
            // now and not where it is heading.
            const auto move = [this, moving] {
                moving->view->move(QPointF(moving->x.value(), moving->y.value()).toPoint());
                reportFrames();
            };
            connect(&placed->x, &MotionValue::changed, view, move);
            connect(&placed->y, &MotionValue::changed, view, move);
            m_widgets.insert(widget, view);
        }
        const WidgetSize size = PageGrid::sizeIn(m_context.pages.offers(), contents.sizes, widget);
        placed->view->setSize(size, WidgetFrame::size(widget, size).height());
        placed->view->setEditingHere(isEdited);
        // A new view has no earlier place to glide from and is set down directly. A widget without
        // a spot in the layout goes to the first block.
        place(*placed, contents.layout.value(widget, GridSpot{0, 0}), animated && !fresh);
        placed->view->show();
    }
}

void PagePane::place(Placed& placed, GridSpot spot, bool animated) {
    // Icon is passed whatever the widget's size, as only the corner of the block is used. Taking
    // off the margin puts the widget itself, not the larger view around it, on that corner.
    const QPointF at = QPointF(padding, padding) + WidgetFrame::block(spot, WidgetSize::Icon).topLeft() -
                       QPointF(EditableWidget::margin, EditableWidget::margin);
    if (animated) {
        placed.x.animateTo(at.x(), editMotion());
        placed.y.animateTo(at.y(), editMotion());
    } else {
        placed.x.setValue(at.x());
        placed.y.setValue(at.y());
        // Moved directly as well, so the position does not depend on whether setValue() reports a
        // change.
        placed.view->move(at.toPoint());
    }
}

// The free blocks of the page under edit, under its widgets.
void PagePane::followCells(const Contents& contents) {
    // Starts as the full set of wanted blocks; each cell that matches one takes it out and is
    // kept, and what is left over needs a new cell. With blocks A and B wanted and cells for B and
    // C there, B stays, C is deleted and A is made. Outside editing the set is empty, so every
    // cell goes.
    QList<PageGrid::Block> blocks;
    if (edited())
        blocks = PageGrid::emptyBlocks(
            PageGrid::occupied(contents.layout, [&](NotchWidget w) {
                return PageGrid::sizeIn(m_context.pages.offers(), contents.sizes, w);
            }));
    QList<EmptyCell*> kept;
    for (EmptyCell* cell : std::as_const(m_cells)) {
        if (blocks.removeAll(PageGrid::Block{cell->spot(), cell->size()}) > 0)
            kept.append(cell);
        else
            delete cell;
    }
    for (const PageGrid::Block& block : std::as_const(blocks)) {
        auto* cell = new EmptyCell(m_context.editing, block.spot, block.size, m_content);
        cell->move((QPointF(padding, padding) + WidgetFrame::block(block.spot, block.size).topLeft()).toPoint());
        cell->lower();
        cell->show();
        kept.append(cell);
    }
    // Kept cells come before new ones, so the list need not follow the order of the grid.
    m_cells = kept;
}

void PagePane::followSeams() {
    const QList<GridSeam> seams = edited() ? m_context.editing.seams() : QList<GridSeam>();
    // Handles are matched to seams by index and then aimed anew. Going from three seams to one
    // deletes the last two handles, and the first takes over whichever seam remains.
    while (m_seams.size() > seams.size())
        delete m_seams.takeLast();
    for (qsizetype i = 0; i < seams.size(); ++i) {
        if (i == m_seams.size())
            m_seams.append(new SeamHandle(m_context.editing, seams[i], m_content));
        SeamHandle* handle = m_seams[i];
        handle->setSeam(seams[i]);
        // setSeam() has just placed the handle in grid coordinates; this shifts it by the padding
        // into m_content, so the two calls cannot be swapped.
        handle->move(handle->gridFrame().topLeft() + QPoint(int(padding), int(padding)));
        handle->raise();
        handle->show();
    }
}

// An empty page that is not edited says so and offers to choose widgets.
void PagePane::followNotice(const Contents& contents) {
    const bool empty = contents.widgets.isEmpty() && !edited();
    if (!empty) {
        // The QPointer turns null by itself once the notice is gone, and deleting a null pointer
        // does nothing, so repeated calls are fine.
        delete m_notice;
        return;
    }
    if (m_notice)
        return;
    QWidget* chip = nullptr;
    if (m_context.pages.page(m_pageId))
        chip = new NoticeChip(m_context.animator, L("Widgets wählen"), std::nullopt, TextStyle::Design::Default,
                              [this] {
                                  // Looked up again at the click, since the page may have changed
                                  // or gone since the chip was made.
                                  if (const std::optional<NotchPage> page = m_context.pages.page(m_pageId))
                                      m_context.editing.begin(*page, false);
                              });
    m_notice = new EmptyNotice(QStringLiteral("square.grid.2x2"), L("Diese Seite ist leer"), QString(),
                               TextStyle::Design::Default, chip, m_content);
    m_notice->setGeometry(QRectF(padding, padding, WidgetFrame::gridWidth, contents.height).toRect());
    m_notice->show();
}

// A page marked for removal is drawn faint while the session lasts.
void PagePane::followDimming() {
    const bool dimmed = edited() && m_context.editing.deleting();
    if (!dimmed) {
        m_content->setGraphicsEffect(nullptr);
        return;
    }
    // The widget owns its effect and deletes the former one when a new one is set, so a repeated
    // call simply replaces it.
    auto* effect = new QGraphicsOpacityEffect(m_content);
    effect->setOpacity(0.3);
    m_content->setGraphicsEffect(effect);
}

// The control strip stands below the grid while the page is edited; it is
// made anew when the remove-page button comes or goes. Its buttons may end
// the edit from inside their own click, so it is let go later.
void PagePane::followPicker(const Contents& contents) {
    const bool canDelete = m_context.pages.pages().size() > 1;
    if (m_picker && (!edited() || canDelete != m_pickerCanDelete)) {
        // Hidden at once because deleteLater() waits for the event loop. The pointer is cleared by
        // hand for the same reason: it would still hold the old strip, and no new one would be
        // made below.
        m_picker->hide();
        m_picker->deleteLater();
        m_picker = nullptr;
    }
    if (!edited())
        return;
    if (!m_picker) {
        m_picker = new WidgetPicker(m_context.editing, m_context.defaults, m_context.animator, canDelete, this);
        m_pickerCanDelete = canDelete;
    }
    // Starts where the grid ends, so the strip moves down as the draft grows taller.
    m_picker->setGeometry(QRectF(padding, padding + contents.height, WidgetFrame::gridWidth,
                                 pickerHeight)
                              .toRect());
    m_picker->show();
}

// What is being dragged draws above the rest and stops rocking; a grip
// being dragged grows, a seam being dragged brightens.
void PagePane::followDrag() {
    // Without a drag the item is empty and equals none of the items compared below, which clears
    // every mark.
    const std::optional<ArrangeItem> item = m_context.drag ? m_context.drag->item() : std::nullopt;
    for (EditableWidget* view : std::as_const(m_widgets)) {
        view->setDragged(item == ArrangeItem::widget(view->widget()));
        view->setResizing(item == ArrangeItem::resize(view->widget()));
    }
    for (SeamHandle* handle : std::as_const(m_seams))
        handle->setActive(item == ArrangeItem::seam(handle->seam().left, handle->seam().right));
    // The content reaches one margin into the control strip, and a strip just made would lie on
    // top of it there.
    m_content->raise();
}

// The widgets of the page under edit rock, each in its own rhythm, unless
// motion is reduced; nothing ticks otherwise.
void PagePane::followWiggle() { m_wiggle.follow(edited() && isVisible()); }

// The index comes from the list of all widgets, not from the page, so rearranging the page does
// not change a widget's rhythm.
void PagePane::rock(double seconds) {
    for (EditableWidget* view : std::as_const(m_widgets))
        view->setAngle(Wiggle::angleDegrees(int(allCases<NotchWidget>().indexOf(view->widget())),
                                            WidgetFrame::width(view->widgetSize()), seconds));
}

// Covers moves within the strip. When the strip itself moves, its panes get no event, so the strip
// calls reportFrames() on them.
void PagePane::moveEvent(QMoveEvent*) { reportFrames(); }

// Qt has updated isVisible() by the time it sends show and hide events, so followWiggle() sees the
// new state in both.
void PagePane::showEvent(QShowEvent*) { followWiggle(); }

void PagePane::hideEvent(QHideEvent*) { followWiggle(); }

void PagePane::reportFrames() const {
    ArrangeTargets* targets = m_context.targets;
    if (!targets || !window())
        return;
    // Shifts a frame from a view's own coordinates by the view's origin in the window: a frame at
    // (8, 8) in a view at (20, 10) is reported at (28, 18), its size unchanged.
    const auto inWindow = [this](const QWidget& view, const QRectF& frame) {
        return QRectF(frame).translated(view.mapTo(window(), QPoint(0, 0)));
    };
    targets->setGrid(m_pageId, inWindow(*this, gridFrame()));
    for (EditableWidget* view : std::as_const(m_widgets)) {
        targets->set(view->widget(), m_pageId, inWindow(*view, view->frame()));
        if (view->editingHere())
            targets->setGrip(view->widget(), m_pageId, inWindow(*view, view->gripFrame()));
    }
    for (SeamHandle* handle : std::as_const(m_seams))
        targets->setSeam({handle->seam().left, handle->seam().right}, m_pageId,
                         inWindow(*handle, handle->hitFrame()));
}

void PagePane::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    if (edited()) {
        menu.addAction(L("Fertig"), this, [this] { m_context.editing.commit(); });
    } else if (const std::optional<NotchPage> page = m_context.pages.page(m_pageId)) {
        // The action holds a copy of the page, because exec() runs an event loop in which the page
        // list may change before the choice is made.
        menu.addAction(L("Widgets bearbeiten …"), this,
                       [this, page = *page] { m_context.editing.begin(page, false); });
    } else {
        return;
    }
    menu.exec(event->globalPos());
}

}  // namespace kelto
