/*
 * Edits one page as a draft of widget order, sizes that differ from the default, and spots, and
 * writes it back through save(), which move() and commit() use too. The layout is not kept but
 * worked out from these three parts through PageGrid when asked for. m_pageID names the page under
 * edit and m_session holds what the first begin() found; save() clears the former and keeps the
 * latter, so one session can span several pages. A store write may come back through
 * endIfChanged(), which is why the page id is cleared before the draft is written.
 */
#include "model/pages/PageEditing.h"

#include "model/pages/NotchPages.h"

#include <algorithm>
#include <utility>

namespace kelto {

namespace {

std::optional<NotchPage> find(const QList<NotchPage>& pages, const QString& id) {
    for (const NotchPage& page : pages)
        if (page.id == id)
            return page;
    return std::nullopt;
}

// The last column and row at which a block of `size` still lies inside the
// grid.
GridSpot lastStart(WidgetSize size) {
    // Columns count from 0: in a grid of 8 columns, say, a block 4 wide starts at column 4 at the
    // latest and then covers columns 4 to 7.
    return {PageGrid::columnCount - columns(size), PageGrid::rowCount - rows(size)};
}

// Only the far ends are limited; a spot at or before the last start comes back as it is.
GridSpot clamped(GridSpot spot, WidgetSize size) {
    const GridSpot last = lastStart(size);
    return {std::min(spot.col, last.col), std::min(spot.row, last.row)};
}

// Whether a block of `size` fits inside the footprint of `area`.
bool fitsInside(WidgetSize size, WidgetSize area) {
    return columns(size) <= columns(area) && rows(size) <= rows(area);
}

}  // namespace

PageEditing::PageEditing(const WidgetOffers& offers, QObject* parent) : QObject(parent), m_offers(offers) {}

PageEditing::~PageEditing() = default;

void PageEditing::attach(NotchPages& store, Defaults& defaults) {
    m_store = &store;
    m_defaults = &defaults;
}

// Without a store the list is empty, so pageOf() finds no holder and destination() no target.
QList<NotchPage> PageEditing::pages() const { return m_store ? m_store->pages() : QList<NotchPage>(); }

std::optional<NotchPage> PageEditing::storedPage(const QString& id) const {
    return m_store ? m_store->page(id) : std::nullopt;
}

PageGrid::Sizes PageEditing::effectiveSizes() const { return NotchPage::allSizes(m_offers, m_draft, m_draftSizes); }

PageGrid::Layout PageEditing::layout() const {
    return PageGrid::resolve(m_offers, m_draft, effectiveSizes(), m_draftSpots).layout;
}

QList<GridSeam> PageEditing::seams() const { return PageGrid::seams(m_offers, layout(), effectiveSizes()); }

bool PageEditing::deleting() const { return m_pageID && m_removing.contains(*m_pageID); }

// pageOf() skips the stored copy of the page under edit, so a widget just taken off the draft is
// offered again before anything is saved.
QList<NotchWidget> PageEditing::available() const {
    QList<NotchWidget> result;
    for (const NotchWidget widget : allCases<NotchWidget>())
        if (!m_draft.contains(widget) && !pageOf(widget))
            result.append(widget);
    return result;
}

// --- Lifecycle -------------------------------------------------------------

void PageEditing::begin(const NotchPage& page, bool isNew) {
    // After save() the page id is empty but m_session is still set, so going on to another page
    // keeps the first snapshot and a cancel reaches back to the start of the whole session.
    if (!m_session && !m_pageID) {
        // A page made for this edit was not there before the session.
        Snapshot snapshot{.pages = pages(), .slots = {}};
        if (isNew)
            snapshot.pages.removeIf([&](const NotchPage& stored) { return stored.id == page.id; });
        if (m_defaults)
            snapshot.slots = SlotArrangement::snapshot(*m_defaults);
        m_session = std::move(snapshot);
    }
    m_isNew = isNew;
    setSelection(std::nullopt);
    setDraft(page.widgets);
    setDraftSizes(page.sizes);
    setDraftSpots(page.resolved(m_offers).layout);
    // Published last, so that a slot called directly by pageIDChanged already reads the new page's
    // draft, sizes and spots.
    setPageId(page.id);
}

void PageEditing::save() {
    if (!m_pageID)
        return;
    // The id is cleared before the store is written. Otherwise endIfChanged() would see the page
    // under edit with new widgets or sizes, take that for a change from outside and drop the
    // session.
    const QString id = *std::exchange(m_pageID, std::nullopt);
    Q_EMIT pageIDChanged();
    setSelection(std::nullopt);
    if (!m_store)
        return;
    QList<NotchPage> list = pages();
    // A marked page is written back even when empty and left for commit() to remove, so its id in
    // m_removing still names a stored page, as the count in canRemove() expects.
    if (m_draft.isEmpty() && list.size() >= 2 && !m_removing.contains(id)) {
        m_store->remove(id);
        return;
    }
    // Only the id and the selection are cleared above; the draft is still loaded, so layout()
    // describes the page being written.
    const PageGrid::Layout spots = layout();
    for (NotchPage& page : list)
        if (page.id == id)
            page = NotchPage(id, m_draft, trimmedSizes(m_draftSizes), spots, m_offers);
    m_store->replace(list);
}

void PageEditing::commit() {
    save();
    // save() has cleared the page id, so a removal reported to endIfChanged() returns early there
    // and does not change m_removing during the loop. The lookup skips marked pages that are
    // already gone.
    if (m_store)
        for (const QString& id : std::as_const(m_removing))
            if (m_store->page(id))
                m_store->remove(id);
    setRemoving({});
    m_session.reset();
}

void PageEditing::cancel() {
    if (!m_pageID)
        return;
    const QString id = *m_pageID;
    // Cleared before the store is touched: with the id still set, removing the new page would make
    // endIfChanged() reset m_session, and there would be nothing left to restore from.
    setPageId(std::nullopt);
    setSelection(std::nullopt);
    // Must come before pages() is read below, because restoredPages() keeps pages the snapshot
    // does not know and would keep this one too.
    if (m_isNew && m_store)
        m_store->remove(id);
    setRemoving({});
    if (m_session && m_store)
        m_store->replace(restoredPages(m_session->pages, pages()));
    if (m_session && m_defaults)
        SlotArrangement::restore(m_session->slots, *m_defaults);
    m_session.reset();
}

// Cancelling gives back the pages that the session removed (an emptied page
// left behind, a page whose last widget moved away) with what they held when
// the session began; the widgets they held leave the pages they were moved
// to. Pages written during the session otherwise keep what was written, and
// the session's pages stand in their first order again.
QList<NotchPage> PageEditing::restoredPages(const QList<NotchPage>& before, QList<NotchPage> now) const {
    // Example: the session began with A (timer) and B (music), then music moved to A and the
    // emptied B was removed. B is missing from `now`, so music is taken off A and B is appended as
    // it was, which gives A (timer) and B (music) again.
    for (const NotchPage& page : before) {
        if (find(now, page.id))
            continue;
        for (NotchPage& other : now) {
            QList<NotchWidget> kept = other.widgets;
            kept.removeIf([&](NotchWidget widget) { return page.widgets.contains(widget); });
            // A page that lost no widget is left untouched, with the sizes and spots written
            // during the session.
            if (kept != other.widgets)
                other = NotchPage(other.id, kept, other.sizes, other.spots, m_offers);
        }
        now.append(page);
    }
    // The first loop has put the missing pages back, so each page of `before` is found here. With
    // A, B before and A, C, B now, the result is A, B, C: pages the snapshot lacks follow in their
    // present order.
    QList<NotchPage> ordered;
    for (const NotchPage& page : before)
        if (const std::optional<NotchPage> present = find(now, page.id))
            ordered.append(*present);
    for (const NotchPage& page : now)
        if (!find(before, page.id))
            ordered.append(page);
    return ordered;
}

void PageEditing::endIfChanged(const QList<NotchPage>& before, const QList<NotchPage>& after) {
    if (!m_pageID)
        return;
    const std::optional<NotchPage> old = find(before, *m_pageID);
    const std::optional<NotchPage> now = find(after, *m_pageID);
    // The widget lists are compared in order, so a mere reordering ends the edit as well, and so
    // does a page that is missing from either list.
    if (old && now && old->widgets == now->widgets && old->sizes == now->sizes)
        return;
    setPageId(std::nullopt);
    setRemoving({});
    setSelection(std::nullopt);
    m_session.reset();
}

// --- Selection, adding and taking off ----------------------------------------

void PageEditing::select(const Selection& selection) {
    // Blocks are compared by value, so selecting the same empty block a second time clears it.
    setSelection(m_selection == selection ? std::nullopt : std::optional<Selection>(selection));
}

void PageEditing::toggle(NotchWidget widget) {
    if (m_draft.contains(widget)) {
        QHash<NotchWidget, WidgetSize> sizes = m_draftSizes;
        QHash<NotchWidget, GridSpot> spots = m_draftSpots;
        QList<NotchWidget> draft = m_draft;
        sizes.remove(widget);
        spots.remove(widget);
        draft.removeAll(widget);
        setDraftSizes(sizes);
        setDraftSpots(spots);
        setDraft(draft);
        // Lays the remaining widgets out anew to use the freed cells. If no arrangement is found,
        // fill() changes nothing and the draft stays as set above, with the others at their old
        // spots.
        fill(m_draft);
        if (m_selection == Selection(widget))
            setSelection(std::nullopt);
        return;
    }
    if (pageOf(widget))
        return;
    // `area` points into m_selection, so it must not be used once the selection is cleared below;
    // joining() has returned its own block by then.
    const auto* area = m_selection ? std::get_if<PageGrid::Block>(&*m_selection) : nullptr;
    if (!area) {
        fill(m_draft + QList<NotchWidget>{widget});
        return;
    }
    const std::optional<PageGrid::Block> joined = joining(widget, *area);
    if (!joined)
        return;
    setSelection(std::nullopt);
    // Starts from the resolved layout rather than m_draftSpots, because joining() looked for free
    // cells in that same layout.
    PageGrid::Layout spots = layout();
    spots.insert(widget, joined->spot);
    // Size and spot are stored before the widget joins the draft, so that a listener to
    // draftChanged finds it at the chosen place at once.
    storeSize(widget, joined->size);
    setDraftSpots(spots);
    setDraft(m_draft + QList<NotchWidget>{widget});
}

// All or nothing: the arrangement is found before the first setter runs, so false means an
// unchanged draft. The sizes are trimmed against `widgets`, since m_draft still holds the old list
// at that point.
bool PageEditing::fill(const QList<NotchWidget>& widgets) {
    const std::optional<PageGrid::Arrangement> choice = PageGrid::filling(m_offers, widgets);
    if (!choice)
        return false;
    setDraftSizes(NotchPage::trimmed(m_offers, choice->sizes, widgets));
    setDraftSpots(choice->layout);
    setDraft(widgets);
    return true;
}

bool PageEditing::fits(NotchWidget widget) const {
    if (m_draft.contains(widget))
        return true;
    if (pageOf(widget))
        return false;
    // The same search as in fill(), without storing its result.
    return PageGrid::filling(m_offers, m_draft + QList<NotchWidget>{widget}).has_value();
}

std::optional<int> PageEditing::pageOf(NotchWidget widget) const {
    const QList<NotchPage> list = pages();
    // An empty m_pageID equals no id, so while no page is edited the search covers all pages. A
    // widget on the first page gives 1, not 0.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].id != m_pageID && list[i].widgets.contains(widget))
            return i + 1;
    return std::nullopt;
}

// Where a widget added into the selected empty block goes: the largest of
// its offered sizes that fits inside the block, at the block's spot; when
// that is not free, wherever the page still has room.
std::optional<PageGrid::Block> PageEditing::joining(NotchWidget widget, const PageGrid::Block& area) const {
    const PageGrid::Cells taken = PageGrid::occupied(layout(), [this, sizes = effectiveSizes()](NotchWidget w) {
        return PageGrid::sizeIn(m_offers, sizes, w);
    });
    std::optional<WidgetSize> best;
    // Only a strictly larger cell count replaces the best so far, so of two sizes covering equally
    // many cells the one offered first wins.
    for (const WidgetSize size : m_offers.sizes(widget))
        if (fitsInside(size, area.size) && (!best || cellCount(size) > cellCount(*best)))
            best = size;
    if (best && PageGrid::isFree(area.spot, *best, taken))
        return PageGrid::Block{area.spot, *best};
    return joining(widget, taken);
}

std::optional<PageGrid::Block> PageEditing::joining(NotchWidget widget, const PageGrid::Cells& taken) const {
    // The default size is preferred wherever it finds room; only when it finds none are the
    // offered sizes tried, from the last one back to the first.
    const WidgetSize standard = m_offers.defaultSize(widget);
    if (const std::optional<GridSpot> spot = PageGrid::firstFree(standard, taken))
        return PageGrid::Block{*spot, standard};
    const QList<WidgetSize> offered = m_offers.sizes(widget);
    for (auto size = offered.rbegin(); size != offered.rend(); ++size)
        if (const std::optional<GridSpot> spot = PageGrid::firstFree(*size, taken))
            return PageGrid::Block{*spot, *size};
    return std::nullopt;
}

bool PageEditing::canRemove(const QString& pageId) const {
    // With three pages and one marked, 3 - 1 = 2 still allows a second mark; then 3 - 2 = 1
    // refuses the third. A marked page passes at once, so it can be unmarked whatever the count.
    return m_removing.contains(pageId) || pages().size() - m_removing.size() >= 2;
}

void PageEditing::toggleRemoval(const QString& pageId) {
    QSet<QString> removing = m_removing;
    if (removing.contains(pageId))
        removing.remove(pageId);
    else if (canRemove(pageId))
        removing.insert(pageId);
    setRemoving(removing);
}

// --- Resizing and moving inside the grid -----------------------------------

PageGrid::Sizes PageEditing::trimmedSizes(PageGrid::Sizes sizes) const {
    return NotchPage::trimmed(m_offers, sizes, m_draft);
}

void PageEditing::storeSize(NotchWidget widget, WidgetSize size) {
    QHash<NotchWidget, WidgetSize> sizes = m_draftSizes;
    // The default is stored as a missing entry, so the widget follows its default if the offers
    // change later, and m_draftSizes holds only real deviations.
    if (size == m_offers.defaultSize(widget))
        sizes.remove(widget);
    else
        sizes.insert(widget, size);
    setDraftSizes(sizes);
}

bool PageEditing::canResize(NotchWidget widget, WidgetSize size) const {
    return m_offers.includes(widget, size) && m_draft.contains(widget) && resized(widget, size).has_value();
}

void PageEditing::resize(NotchWidget widget, WidgetSize size) {
    if (!m_draft.contains(widget) || !m_offers.includes(widget, size))
        return;
    // Worked out while the draft still has the old size, and before anything is stored, so a
    // refusal leaves size and spots alone.
    const std::optional<PageGrid::Layout> next = resized(widget, size);
    if (!next)
        return;
    storeSize(widget, size);
    setDraftSpots(*next);
}

// The layout with `widget` at `size`: where it is, else moved back just
// enough to stay inside the grid, else at the first free spot; only then
// does it push the widgets it overlaps aside.
std::optional<PageGrid::Layout> PageEditing::resized(NotchWidget widget, WidgetSize size) const {
    PageGrid::Sizes sizes = effectiveSizes();
    PageGrid::Layout current = layout();
    const PageGrid::Cells taken =
        PageGrid::occupied(current, [&](NotchWidget w) { return PageGrid::sizeIn(m_offers, sizes, w); }, widget);
    const std::optional<GridSpot> spot = current.contains(widget) ? std::optional(current.value(widget))
                                                                  : std::nullopt;
    const auto placed = [&](GridSpot at) {
        PageGrid::Layout result = current;
        result.insert(widget, at);
        return result;
    };
    if (spot && PageGrid::isFree(*spot, size, taken))
        return placed(*spot);
    // In a grid of 8 columns, say, a widget at column 6 that grows to 4 columns cannot start after
    // column 4, so it is tried there.
    if (spot && PageGrid::isFree(clamped(*spot, size), size, taken))
        return placed(clamped(*spot, size));
    if (const std::optional<GridSpot> free = PageGrid::firstFree(size, taken))
        return placed(*free);
    // A widget that found no place in the layout has no spot to push its neighbours from, so the
    // free spots tried above were its only chance.
    if (!spot)
        return std::nullopt;
    // place() reads each widget's size from `sizes`, so the new size must be entered first; the
    // checks above were given it directly.
    sizes.insert(widget, size);
    return PageGrid::place(m_offers, widget, clamped(*spot, size), current, sizes);
}

std::optional<WidgetSize> PageEditing::nextSize(NotchWidget widget) const {
    const QList<WidgetSize> offered = m_offers.sizes(widget);
    if (offered.size() < 2)
        return std::nullopt;
    const WidgetSize current = m_offers.fitting(widget, m_draftSizes.contains(widget)
                                                            ? std::optional(m_draftSizes.value(widget))
                                                            : std::nullopt);
    const qsizetype position = offered.indexOf(current);
    if (position < 0)
        return std::nullopt;
    // With three sizes and the last one current, position 2, the steps give (2 + 1) % 3 = 0 and
    // then 1. Stopping before offered.size() keeps the current size from being its own successor.
    for (qsizetype i = 1; i < offered.size(); ++i) {
        const WidgetSize candidate = offered[(position + i) % offered.size()];
        if (canResize(widget, candidate))
            return candidate;
    }
    return std::nullopt;
}

bool PageEditing::moveTo(NotchWidget widget, GridSpot spot, const std::optional<PageGrid::Layout>& start) {
    if (!m_draft.contains(widget))
        return false;
    // With `start` given, each step of a drag is worked out from the same layout, so widgets
    // pushed aside by an earlier step do not stay displaced once the drag moves on.
    const std::optional<PageGrid::Layout> next =
        PageGrid::place(m_offers, widget, spot, start ? *start : layout(), effectiveSizes());
    if (!next)
        return false;
    setDraftSpots(*next);
    return true;
}

void PageEditing::moveBy(NotchWidget widget, int columns) {
    const PageGrid::Layout current = layout();
    if (!current.contains(widget) || columns == 0)
        return;
    const GridSpot spot = current.value(widget);
    const int step = columns < 0 ? -1 : 1;
    // From column 2 a shift by 2 tries column 4 first, then 5, 6 and so on until moveTo()
    // succeeds. A first target outside the grid, such as 1 - 2 = -1, ends the loop at once and
    // nothing moves.
    for (int column = spot.col + columns; column >= 0 && column < PageGrid::columnCount; column += step)
        if (moveTo(widget, {column, spot.row}))
            return;
}

bool PageEditing::moveSeam(NotchWidget left, NotchWidget right, int boundary) {
    const QList<GridSeam> all = seams();
    const auto seam = std::find_if(all.begin(), all.end(), [&](const GridSeam& candidate) {
        return candidate.left == left && candidate.right == right;
    });
    if (seam == all.end())
        return false;
    // The seam is already there, which counts as success and emits nothing.
    if (boundary == seam->boundary)
        return true;
    PageGrid::Layout current = layout();
    if (!current.contains(left) || !current.contains(right))
        return false;
    const int start = current.value(left).col;
    const GridSpot rightSpot = current.value(right);
    // `end` is the first column after the right widget. With the left one on columns 0 to 3 and
    // the right one on 4 to 7, start is 0 and end is 8, so boundaries 1 to 7 pass the next check;
    // boundary 6 makes the widths 6 and 2.
    const int end = rightSpot.col + kelto::columns(PageGrid::sizeIn(m_offers, effectiveSizes(), right));
    if (boundary <= start || boundary >= end)
        return false;
    const std::optional<WidgetSize> leftSize = PageGrid::footprintSize(m_offers, left, boundary - start, seam->rows);
    const std::optional<WidgetSize> rightSize = PageGrid::footprintSize(m_offers, right, end - boundary, seam->rows);
    if (!leftSize || !rightSize)
        return false;
    // The left widget keeps its spot and only changes width; the right one starts at the new
    // boundary.
    current.insert(right, {boundary, rightSpot.row});
    // Both sizes go into one copy and are published together. Calling storeSize() twice would
    // announce a state in which only one neighbour has its new width.
    QHash<NotchWidget, WidgetSize> sizes = m_draftSizes;
    for (const auto& [widget, size] : {std::pair{left, *leftSize}, std::pair{right, *rightSize}}) {
        if (size == m_offers.defaultSize(widget))
            sizes.remove(widget);
        else
            sizes.insert(widget, size);
    }
    setDraftSizes(sizes);
    setDraftSpots(current);
    return true;
}

// --- Moving to other pages ---------------------------------------------------

std::optional<NotchPage> PageEditing::destination(NotchWidget widget, const QString& pageId) {
    if (!m_draft.contains(widget) || pageId == m_pageID || m_removing.contains(pageId))
        return std::nullopt;
    const std::optional<NotchPage> target = find(pages(), pageId);
    if (!target || target->widgets.contains(widget))
        return std::nullopt;
    const auto cached = m_movePlans.constFind(pageId);
    // A remembered plan holds only for the same stored page, widget and offers. The offers are
    // kept as a copy, since m_offers is a reference whose content may change. A refusal is
    // remembered too, as an empty plan.
    if (cached != m_movePlans.cend() && cached->page == *target && cached->widget == widget &&
        cached->offers == m_offers)
        return cached->plan;
    // The target's widgets keep their reading order and the moved one comes last; their sizes and
    // spots are then chosen anew for the whole page.
    const QList<NotchWidget> widgets = target->readingOrder(m_offers) + QList<NotchWidget>{widget};
    std::optional<NotchPage> plan;
    if (const std::optional<PageGrid::Arrangement> choice = PageGrid::filling(m_offers, widgets))
        plan = NotchPage(pageId, widgets, NotchPage::trimmed(m_offers, choice->sizes, widgets), choice->layout,
                         m_offers);
    m_movePlans.insert(pageId, MovePlan{*target, widget, m_offers, plan});
    return plan;
}

bool PageEditing::move(NotchWidget widget, const QString& pageId) {
    if (!m_store)
        return false;
    const std::optional<NotchPage> stored = m_store->page(pageId);
    // The plan is made first, because destination() refuses a widget that is no longer on the
    // draft.
    const std::optional<NotchPage> plan = destination(widget, pageId);
    if (!stored || !plan || find(pages(), pageId) != stored)
        return false;
    QList<NotchWidget> remaining = m_draft;
    remaining.removeAll(widget);
    QHash<NotchWidget, WidgetSize> sizes = m_draftSizes;
    QHash<NotchWidget, GridSpot> spots = m_draftSpots;
    sizes.remove(widget);
    spots.remove(widget);
    setDraftSizes(sizes);
    setDraftSpots(spots);
    setDraft(remaining);
    fill(remaining);
    save();
    // Read only after save(), which may have rewritten or removed the page the widget left; an
    // older list would undo that in replace().
    QList<NotchPage> list = m_store->pages();
    for (NotchPage& page : list)
        if (page.id == pageId)
            page = *plan;
    m_store->replace(list);
    // Loads the page as the store now holds it. The session is still open, so begin() takes no new
    // snapshot.
    if (const std::optional<NotchPage> target = m_store->page(pageId))
        begin(*target, false);
    setSelection(Selection(widget));
    return true;
}

bool PageEditing::canMoveToNewPage(NotchWidget widget) const {
    // At least two widgets are needed: moving the only one would empty this page, and save() would
    // remove it, leaving one page in place of another.
    return m_store && m_pageID && m_draft.contains(widget) && m_draft.size() >= 2 &&
           m_store->pages().size() < NotchPages::maxPages;
}

std::optional<QString> PageEditing::moveToNewPage(NotchWidget widget) {
    if (!canMoveToNewPage(widget))
        return std::nullopt;
    // Adding a page leaves the widgets and sizes of the page under edit as stored, so
    // endIfChanged() lets the edit go on.
    const std::optional<QString> added = m_store->addAfter(*m_pageID);
    if (!added)
        return std::nullopt;
    if (move(widget, *added))
        return added;
    // The move was refused, so the page added for it is taken away again.
    m_store->remove(*added);
    return std::nullopt;
}

// --- Publishing --------------------------------------------------------------

void PageEditing::setPageId(std::optional<QString> pageId) {
    // Like the setters below, this one ignores an equal value and assigns before it emits, so a
    // listener reads the new state and is not woken without a change.
    if (m_pageID == pageId)
        return;
    m_pageID = std::move(pageId);
    Q_EMIT pageIDChanged();
}

void PageEditing::setDraft(QList<NotchWidget> draft) {
    if (m_draft == draft)
        return;
    m_draft = std::move(draft);
    Q_EMIT draftChanged();
}

void PageEditing::setDraftSizes(QHash<NotchWidget, WidgetSize> sizes) {
    if (m_draftSizes == sizes)
        return;
    m_draftSizes = std::move(sizes);
    Q_EMIT draftSizesChanged();
}

void PageEditing::setDraftSpots(QHash<NotchWidget, GridSpot> spots) {
    // During a drag, steps that lead to the same spots therefore cause no further signal.
    if (m_draftSpots == spots)
        return;
    m_draftSpots = std::move(spots);
    Q_EMIT draftSpotsChanged();
}

void PageEditing::setRemoving(QSet<QString> removing) {
    if (m_removing == removing)
        return;
    m_removing = std::move(removing);
    Q_EMIT removingChanged();
}

void PageEditing::setSelection(std::optional<Selection> selection) {
    if (m_selection == selection)
        return;
    m_selection = std::move(selection);
    Q_EMIT selectionChanged();
}

}  // namespace kelto
