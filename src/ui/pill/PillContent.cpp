/*
 * Lays out and paints the pill's row: an item per page, then an add item, a divider and a gear. A
 * change of pages runs followPages(), which matches the item count, renews ids and labels, then
 * refreshes the faces and lays out the row; a change of the shown page or of the command key
 * refreshes faces alone. Items, ids and, when arranging, the overlays are parallel lists by page
 * position and must be kept in step. layoutItems() passes the resulting frames to the bubble, and
 * paintEvent() reads them for the indicator.
 */
#include "ui/pill/PillContent.h"

#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/notchview/PillPeek.h"
#include "model/notchview/PillSize.h"
#include "model/notchview/SectionState.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchKeyboardState.h"
#include "model/panel/PageMotion.h"
#include "ui/kit/AccessibleRole.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/TileShape.h"
#include "ui/pill/PillBlob.h"
#include "ui/pill/TabIndicator.h"
#include "ui/pill/TabItem.h"

#include <QPainter>

namespace kelto {

namespace {

constexpr QSizeF kDividerLine(1, 14);

// The first page is the home page; the others show their first widget in
// reading order, and an empty page a dashed square.
QString tabSymbol(const NotchPage& page, qsizetype index, const WidgetOffers& offers) {
    if (index == 0)
        return SymbolName("house.fill");
    const QList<NotchWidget> widgets = page.readingOrder(offers);
    return widgets.isEmpty() ? QString(SymbolName("square.dashed")) : QString(symbol(widgets.first()));
}

// Index 0 gives "Start", index 1 gives "Seite 2".
QString pageLabel(qsizetype index) { return index == 0 ? L("Start") : L("Seite %lld", index + 1); }

// The page's widgets in stored order; its label when it has none.
QString pageHelp(const NotchPage& page, qsizetype index) {
    if (page.widgets.isEmpty())
        return pageLabel(index);
    QStringList labels;
    for (const NotchWidget widget : page.widgets)
        labels << label(widget);
    return labels.join(QStringLiteral(" · "));
}

}  // namespace

PillContent::PillContent(Animator& animator, Sources sources, Actions actions, PillPeek& peek, QWidget* parent)
    : QWidget(parent), m_animator(animator), m_sources(sources), m_actions(std::move(actions)), m_peek(peek),
      m_fading(PillBackdrop::black().fading) {
    // Its picture, taken while it comes and goes, holds only what it draws.
    setAttribute(Qt::WA_TranslucentBackground);
    m_add = new TabItem(animator, L("Seite hinzufügen"), this);
    m_add->setFace({SymbolName("plus"), std::nullopt, false});
    // Called without a check, as are showSettings and select, so the owner must supply all three;
    // only editPage may be left empty.
    connect(m_add, &TabItem::clicked, this, [this] { m_actions.addPage(); });
    m_gear = new TabItem(animator, L("Einstellungen"), this);
    m_gear->setFace({SymbolName("gearshape.fill"), std::nullopt, false});
    connect(m_gear, &TabItem::clicked, this, [this] { m_actions.showSettings(); });
    m_blob = new PillBlob(animator, sources.pages, sources.section, peek, this);

    connect(&sources.pages, &NotchPages::pagesChanged, this, &PillContent::followPages);
    NotchSettings::showGear.watch(sources.defaults, this, [this] { followPages(); });
    connect(&sources.section, &SectionState::shownChanged, this, &PillContent::refreshFaces);
    connect(&sources.keyboard, &NotchKeyboardState::commandHeldChanged, this, &PillContent::refreshFaces);
    // The strip's position matters only to the painted indicator, so a repaint is enough and the
    // items stay where they are.
    connect(&sources.strip, &PageMotion::xChanged, this, qOverload<>(&QWidget::update));
    if (sources.arranging)
        connect(&sources.arranging->drag, &ArrangeDrag::itemChanged, this, &PillContent::restack);
    // Comes last because new page items are stacked under the add item, and restacking and layout
    // need the bubble and the gear.
    followPages();
}

void PillContent::place(const QRectF& pill, bool blobAbove) {
    m_pill = pill;
    m_blobAbove = blobAbove;
    layoutItems();
}

void PillContent::setBackdrop(const PillBackdrop& backdrop) {
    m_fading = backdrop.fading;
    m_blob->setBackdrop(backdrop.blob);
    update();
}

QHash<QString, QRectF> PillContent::itemFrames() const {
    QHash<QString, QRectF> frames;
    for (qsizetype index = 0; index < m_pageItems.size(); ++index)
        frames.insert(m_ids.at(index), QRectF(m_pageItems.at(index)->geometry()));
    return frames;
}

void PillContent::followPages() {
    const QList<NotchPage>& pages = m_sources.pages.pages();
    // Must run before the ids are cleared: a removed item under the pointer is reported to the
    // peek by its old id.
    matchItemCount(int(pages.size()));
    m_ids.clear();
    for (qsizetype index = 0; index < pages.size(); ++index) {
        m_ids << pages.at(index).id;
        m_pageItems.at(index)->setHelp(pageHelp(pages.at(index), index));
        m_pageItems.at(index)->setAccessibleName(pageLabel(index));
        if (!m_arranges.isEmpty())
            m_arranges.at(index)->setPage(pages.at(index).id, index);
    }
    // Both visibilities are set before layoutItems(), which gives the add item a place only when
    // it is visible.
    m_add->setVisible(PillSize::offersAdd(int(pages.size())));
    m_gear->setVisible(NotchSettings::showGear.value(m_sources.defaults));
    refreshFaces();
    layoutItems();
}

// Items are kept by position; one that goes while the pointer is on it
// first tells the peek that the pointer left.
void PillContent::matchItemCount(int count) {
    while (m_pageItems.size() > count) {
        TabItem* item = m_pageItems.takeLast();
        // After takeLast() the list's size is the removed item's index: going from four items to
        // three, the size is 3 and m_ids still holds the fourth page's id there.
        if (item->hoverPlate()->isHovering())
            m_peek.hover(m_ids.value(m_pageItems.size()), false);
        // The overlay goes before the item, since it holds a reference to it.
        if (!m_arranges.isEmpty())
            delete m_arranges.takeLast();
        delete item;
    }
    while (m_pageItems.size() < count) {
        TabItem* item = makePageItem();
        m_pageItems << item;
        if (m_sources.arranging) {
            auto* arrange = new PillArrange(m_animator, *m_sources.arranging, *item, this);
            arrange->setGeometry(rect());
            arrange->setVisible(true);
            m_arranges << arrange;
        }
    }
    // A new child widget starts on top of its siblings, the bubble included, so the order has to
    // be restored.
    restack();
}

// Over the items lie their arranged pictures, then the removal buttons, then
// a lifted item with its button; the bubble stays on top.
void PillContent::restack() {
    // stackUnder() puts a widget directly beneath the bubble and thus above those put there
    // before, so later calls end up higher. With A at rest and B lifted the order from the bottom
    // is A, A's button, B, B's button, bubble.
    PillArrange* lifted = nullptr;
    for (PillArrange* arrange : std::as_const(m_arranges)) {
        if (arrange->isLifted())
            lifted = arrange;
        else
            arrange->stackUnder(m_blob);
    }
    for (PillArrange* arrange : std::as_const(m_arranges))
        if (arrange != lifted)
            arrange->removalButton().stackUnder(m_blob);
    if (lifted) {
        lifted->stackUnder(m_blob);
        lifted->removalButton().stackUnder(m_blob);
    }
}

TabItem* PillContent::makePageItem() {
    auto* item = new TabItem(m_animator, QString(), this);
    item->setCheckable(true);
    AccessibleRole::set(*item, QAccessible::PageTab);
    NamedActions::set(*item, {{L("Seite bearbeiten"), [this, item] {
                                   if (m_actions.editPage)
                                       m_actions.editPage(pageId(item));
                               }}});
    item->stackUnder(m_add);
    // A child added to a parent that is already on screen stays hidden until it is shown
    // explicitly.
    item->setVisible(true);
    connect(item, &TabItem::clicked, this, [this, item] {
        // The id is looked up at the click, not captured, because an item keeps its position while
        // the page at that position may change.
        m_actions.select(pageId(item));
        // A click flips the check mark of a checkable button, so clicking the current page would
        // uncheck it; this sets the mark again from the page shown.
        refreshFaces();
    });
    connect(item->hoverPlate(), &HoverPlate::hoveringChanged, this,
            [this, item](bool hovering) { m_peek.hover(pageId(item), hovering); });
    return item;
}

// An item that is not in the list has index -1, for which value() returns an empty id.
QString PillContent::pageId(const TabItem* item) const { return m_ids.value(m_pageItems.indexOf(item)); }

// The item of the page shown is marked, following the strip live; while Ctrl
// is held the first nine items show their numbers.
void PillContent::refreshFaces() {
    const QList<NotchPage>& pages = m_sources.pages.pages();
    const bool numbers = m_sources.keyboard.commandHeld();
    // Bounded by both lists, so a refresh that arrives while their counts differ reads past
    // neither end.
    for (qsizetype index = 0; index < m_pageItems.size() && index < pages.size(); ++index) {
        const bool current = pages.at(index).id == m_sources.section.shown();
        TabItem* item = m_pageItems.at(index);
        // Index 8 shows 9; index 9 and beyond keep their symbol even while the key is held.
        item->setFace({tabSymbol(pages.at(index), index, m_sources.pages.offers()),
                       numbers && index + 1 < 10 ? std::optional<int>(int(index) + 1) : std::nullopt, current});
        item->setChecked(current);
    }
}

void PillContent::layoutItems() {
    const int items = PillSize::itemCount(int(m_pageItems.size()));
    const qreal pitch = PillSize::pitch(items);
    const qreal top = m_pill.top() + (PillSize::height - PillSize::itemHeight) / 2;
    qreal x = m_pill.left() + PillSize::padding;
    const auto placeItem = [&](TabItem* item) {
        // Only the geometry is rounded while x keeps its fraction, so errors do not add up: from 0
        // with a pitch of 30.5, the items start at 0, 31 and 61.
        item->setGeometry(QRectF(x, top, pitch, PillSize::itemHeight).toRect());
        x += pitch;
    };
    for (TabItem* item : m_pageItems)
        placeItem(item);
    // isVisibleTo() ignores whether the pill itself is on screen, so the row is laid out correctly
    // before it is first shown.
    if (m_add->isVisibleTo(this))
        placeItem(m_add);
    x += PillSize::dividerWidth;
    placeItem(m_gear);
    reportGear();
    for (PillArrange* arrange : std::as_const(m_arranges)) {
        arrange->setGeometry(rect());
        arrange->reportFrame();
    }
    m_blob->setGeometry(rect());
    // restack() places everything relative to the bubble, so the bubble is raised first.
    m_blob->raise();
    restack();
    // Follows the placing of all items, since it hands their final frames to the bubble.
    m_blob->place(m_pill, m_blobAbove, itemFrames());
    update();
}

// The click self-test finds the settings button where the pill put it.
void PillContent::reportGear() {
    if (!m_sources.arranging)
        return;
    // A hidden gear still has a geometry from the layout, so nullopt is reported in its place.
    const bool shown = m_gear->isVisibleTo(this);
    m_sources.arranging->targets.setGear(
        shown ? std::optional(QRectF(m_gear->mapTo(window(), QPointF(0, 0)), QSizeF(m_gear->size()))) : std::nullopt);
}

QRectF PillContent::dividerFrame() const {
    const QRectF gear(m_gear->geometry());
    QRectF line(QPointF(), kDividerLine);
    // Centres the line in the gap that layoutItems() leaves before the gear.
    line.moveCenter(QPointF(gear.left() - PillSize::dividerWidth / 2, gear.center().y()));
    return line;
}

void PillContent::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_fading)
        m_fading(painter, m_pill);
    QList<QRectF> frames;
    // Only page items are collected, so the add item and the gear are no stops for the indicator.
    for (const TabItem* item : m_pageItems)
        frames << QRectF(item->geometry());
    const PageMotion& strip = m_sources.strip;
    if (const std::optional<QRectF> indicator = TabIndicator::frame(strip.x(), strip.width(), frames))
        TabIndicator::paint(painter, *indicator);
    if (m_gear->isVisibleTo(this))
        painter.fillPath(TileShape::capsule().path(dividerFrame()), Ink::white(0.16));
}

}  // namespace kelto
