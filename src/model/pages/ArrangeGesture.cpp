#include "model/pages/ArrangeGesture.h"

#include "model/pages/WidgetFrame.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/DragLog.h"
#include "core/settings/SlotSettings.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPage.h"
#include "model/pages/NotchPages.h"
#include "model/pages/NotchSlot.h"
#include "model/pages/PageEditing.h"
#include "model/pages/SlotArrangement.h"
#include "model/shell/HapticFeedback.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

// The pointer must move strictly farther than this from the press before
// the drag starts without waiting for the hold.
constexpr double kArrangeDragStart = 8;
// How far outside their frames the small handles still catch a press.
constexpr double kArrangeGripSlop = 8;
constexpr double kArrangeSeamSlopX = 8;
constexpr double kArrangeSeamSlopY = 10;
// How far outside their frames drop places catch a dragged item.
constexpr double kArrangeSlotDropSlop = 6;
constexpr double kArrangePillDropSlopX = 4;
constexpr double kArrangePillDropSlopY = 6;
// A widget dragged this far below the grid asks for a new page.
constexpr double kArrangeNewPageDepth = 16;
// A slot's size grip switches once dragged farther than this sideways.
constexpr double kArrangeSlotSizeThreshold = 24;
// Column boundaries lie this far left of a column's start.
constexpr double kArrangeBoundaryInset = 7;
// A resize weighs a difference in height less than one in width.
constexpr double kArrangeHeightWeight = 0.6;

QRectF grown(const QRectF& frame, double dx, double dy) { return frame.adjusted(-dx, -dy, dx, dy); }

double resizeScore(QSizeF size, QSizeF wanted) {
    return kArrangeHeightWeight * std::abs(size.height() - wanted.height()) + std::abs(size.width() - wanted.width());
}

QString quotedNames(const QList<NotchWidget>& widgets) {
    QStringList names;
    for (const NotchWidget widget : widgets)
        names.append(QLatin1Char('"') + toRaw(widget) + QLatin1Char('"'));
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace

ArrangeGesture::ArrangeGesture(const Services& services, Card card, QObject* parent)
    : QObject(parent), m_services(services), m_card(std::move(card)), m_hold(services.clock.makeTimer()),
      m_jump(services.clock.makeTimer()) {
    m_hold->setPrecise(true);
    m_jump->setPrecise(true);
    connect(m_hold.get(), &ClockTimer::timeout, this, &ArrangeGesture::activate);
    connect(m_jump.get(), &ClockTimer::timeout, this, &ArrangeGesture::jumpNow);
}

ArrangeGesture::~ArrangeGesture() = default;

// MARK: events

ArrangeGesture::Outcome ArrangeGesture::handle(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Down:
        return pressed(event);
    case Event::Kind::Dragged:
        return dragged(event.point);
    case Event::Kind::Up:
        return released();
    }
    return Outcome::Pass;
}

ArrangeGesture::Outcome ArrangeGesture::pressed(const Event& event) {
    reset();
    if (event.onControl || !m_card.isOpen())
        return Outcome::Pass;
    if (const std::optional<Hit> hit = itemAt(event.point)) {
        m_press = Press{event.point, hit->first, hit->second, false};
        m_hold->start(holdSeconds);
    }
    return Outcome::Pass;
}

ArrangeGesture::Outcome ArrangeGesture::dragged(QPointF point) {
    if (!m_press)
        return Outcome::Pass;
    if (m_press->active) {
        follow(point);
        return Outcome::Swallow;
    }
    if (QLineF(m_press->start, point).length() <= kArrangeDragStart)
        return Outcome::Pass;
    // Without an edit session a move before the hold ends is an ordinary
    // drag; during one it lifts the item at once.
    if (!m_services.editing.pageId()) {
        reset();
        return Outcome::Pass;
    }
    activate();
    if (!m_press || !m_press->active)
        return Outcome::Pass;
    follow(point);
    return Outcome::Swallow;
}

ArrangeGesture::Outcome ArrangeGesture::released() {
    m_hold->stop();
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!press || !press->active)
        return Outcome::Pass;
    land();
    return Outcome::ReleaseOffWindow;
}

void ArrangeGesture::reset() {
    m_hold->stop();
    m_press.reset();
    if (m_services.drag.item()) {
        m_services.drag.setItem(std::nullopt);
        m_services.drag.setTarget(std::nullopt);
    }
}

// MARK: what lies under the pointer

std::optional<ArrangeGesture::Hit> ArrangeGesture::itemAt(QPointF point) const {
    const QString page = m_card.currentPage();
    if (editsPage(page))
        if (std::optional<Hit> handle = editorHandleAt(point, page))
            return handle;
    if (std::optional<Hit> pill = pillAt(point))
        return pill;
    if (std::optional<Hit> slot = slotAt(point))
        return slot;
    return widgetAt(point, page);
}

// The handles that reshape the page exist only on the page under edit.
std::optional<ArrangeGesture::Hit> ArrangeGesture::editorHandleAt(QPointF point, const QString& page) const {
    if (std::optional<Hit> grip = slotGripAt(point))
        return grip;
    if (std::optional<Hit> seam = seamAt(point, page))
        return seam;
    return resizeGripAt(point, page);
}

// An outer slot has a size grip only while its inner place beside it is
// empty: a large outer slot takes that place's room.
std::optional<ArrangeGesture::Hit> ArrangeGesture::slotGripAt(QPointF point) const {
    const QMap<NotchSlotPlace, QRectF>& grips = m_services.targets.slotGrips();
    for (auto it = grips.cbegin(); it != grips.cend(); ++it) {
        if (it.key() != NotchSlotPlace::OpenLeft && it.key() != NotchSlotPlace::OpenRight)
            continue;
        const NotchSlotPlace inner =
            it.key() == NotchSlotPlace::OpenLeft ? NotchSlotPlace::OpenLeftInner : NotchSlotPlace::OpenRightInner;
        const std::optional<QString> stored = SlotSettings::kind.value(m_services.defaults, toRaw(inner));
        const std::optional<NotchSlot> kind = stored ? fromRaw<NotchSlot>(*stored) : std::nullopt;
        if (kind && *kind != NotchSlot::None)
            continue;
        if (grown(it.value(), kArrangeGripSlop, kArrangeGripSlop).contains(point))
            return Hit{ArrangeItem::slotSize(it.key()), it.value()};
    }
    return std::nullopt;
}

std::optional<ArrangeGesture::Hit> ArrangeGesture::seamAt(QPointF point, const QString& page) const {
    const ArrangeTargets::SeamFrames frames = m_services.targets.seams().value(page);
    const QList<GridSeam> seams = m_services.editing.seams();
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        const ArrangeTargets::SeamId id = it.key();
        const bool onDraft = std::any_of(seams.cbegin(), seams.cend(), [&](const GridSeam& seam) {
            return seam.left == id.left && seam.right == id.right;
        });
        if (onDraft && grown(it.value(), kArrangeSeamSlopX, kArrangeSeamSlopY).contains(point))
            return Hit{ArrangeItem::seam(id.left, id.right), it.value()};
    }
    return std::nullopt;
}

std::optional<ArrangeGesture::Hit> ArrangeGesture::resizeGripAt(QPointF point, const QString& page) const {
    const ArrangeTargets::WidgetFrames frames = m_services.targets.grips().value(page);
    const QList<NotchWidget> draft = m_services.editing.draft();
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        if (draft.contains(it.key()) && grown(it.value(), kArrangeGripSlop, kArrangeGripSlop).contains(point))
            return Hit{ArrangeItem::resize(it.key()), it.value()};
    return std::nullopt;
}

std::optional<ArrangeGesture::Hit> ArrangeGesture::pillAt(QPointF point) const {
    const QMap<QString, QRectF>& pills = m_services.targets.pages();
    for (auto it = pills.cbegin(); it != pills.cend(); ++it)
        if (it.value().contains(point) && m_services.pages.index(it.key()))
            return Hit{ArrangeItem::page(it.key()), it.value()};
    return std::nullopt;
}

std::optional<ArrangeGesture::Hit> ArrangeGesture::slotAt(QPointF point) const {
    const QMap<NotchSlotPlace, QRectF>& slots = m_services.targets.slots();
    for (auto it = slots.cbegin(); it != slots.cend(); ++it)
        if (it.value().contains(point))
            return Hit{ArrangeItem::slot(it.key()), it.value()};
    return std::nullopt;
}

std::optional<ArrangeGesture::Hit> ArrangeGesture::widgetAt(QPointF point, const QString& page) const {
    QList<NotchWidget> shown;
    if (editsPage(page))
        shown = m_services.editing.draft();
    else if (const std::optional<NotchPage> stored = m_services.pages.page(page))
        shown = stored->widgets;
    const ArrangeTargets::WidgetFrames frames = m_services.targets.widgets().value(page);
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        if (shown.contains(it.key()) && it.value().contains(point))
            return Hit{ArrangeItem::widget(it.key()), it.value()};
    return std::nullopt;
}

bool ArrangeGesture::editsPage(const QString& page) const { return m_services.editing.pageId() == page; }

// MARK: the drag

// The hold ended, or a press moved during an edit session: edit the page on
// show and lift the item.
void ArrangeGesture::activate() {
    m_hold->stop();
    if (!m_press || m_press->active || !m_card.isOpen())
        return;
    PageEditing& editing = m_services.editing;
    const QString page = m_card.currentPage();
    if (!editing.pageId())
        if (const std::optional<NotchPage> shown = m_services.pages.page(page))
            editing.begin(*shown, false);
    if (!editing.pageId())
        return;
    m_press->active = true;
    if (m_press->item.kind() == ArrangeItem::Kind::Resize)
        m_resizeFrom = m_services.targets.widgets().value(page).value(m_press->item.widget()).size();
    m_startLayout = editing.layout();
    m_lastSpot.reset();
    m_services.drag.pickUp(m_press->item, m_press->start, m_press->frame);
    m_services.haptics.give();
}

void ArrangeGesture::follow(QPointF point) {
    if (!m_press || !m_press->active || !m_services.drag.item() || !m_services.editing.pageId())
        return;
    m_services.drag.move(point);
    const ArrangeItem item = m_press->item;
    switch (item.kind()) {
    case ArrangeItem::Kind::Page:
        reorderPage(item.pageId(), point);
        break;
    case ArrangeItem::Kind::Slot:
        followSlot(item, point);
        break;
    case ArrangeItem::Kind::Resize:
        resize(item.widget(), QSizeF(point.x() - m_press->start.x(), point.y() - m_press->start.y()));
        break;
    case ArrangeItem::Kind::Seam:
        moveSeam(item.widget(), item.right(), point);
        break;
    case ArrangeItem::Kind::SlotSize:
        resizeSlot(item.place(), point);
        break;
    case ArrangeItem::Kind::Widget:
        followWidget(item.widget(), point);
        break;
    }
}

void ArrangeGesture::followSlot(const ArrangeItem& item, QPointF point) {
    const QMap<NotchSlotPlace, QRectF>& slots = m_services.targets.slots();
    for (auto it = slots.cbegin(); it != slots.cend(); ++it) {
        if (it.key() != item.place() &&
            grown(it.value(), kArrangeSlotDropSlop, kArrangeSlotDropSlop).contains(point)) {
            m_services.drag.setTarget(ArrangeTarget::slot(it.key()));
            return;
        }
    }
    m_services.drag.setTarget(std::nullopt);
}

// A dragged widget goes to another page's pill, to a new page below the
// grid, or to the nearest spot of its own page.
void ArrangeGesture::followWidget(NotchWidget widget, QPointF point) {
    if (const std::optional<QString> icon = pageIconAt(point); icon && *icon != m_card.currentPage()) {
        const bool accepts = m_services.editing.destination(widget, *icon).has_value();
        m_services.drag.setTarget(ArrangeTarget::page(*icon, accepts));
        return;
    }
    if (offerNewPage(widget, point))
        return;
    m_services.drag.setTarget(std::nullopt);
    snap(widget, point);
}

// Below the grid: the page goes back to how it was and the new-page target
// shows whether a new page may be made. False while the pointer is not
// below the grid.
bool ArrangeGesture::offerNewPage(NotchWidget widget, QPointF point) {
    const std::optional<QRectF> frame = grid();
    if (!frame || point.y() <= frame->bottom() + kArrangeNewPageDepth)
        return false;
    ArrangeDrag& drag = m_services.drag;
    if (!drag.target() && m_lastSpot) {
        restoreStartLayout(widget);
        m_lastSpot.reset();
    }
    const bool accepts = m_services.editing.canMoveToNewPage(widget);
    const ArrangeTarget target = ArrangeTarget::newPage(accepts);
    if (drag.target() == target)
        return true;
    drag.setTarget(target);
    noteNewPage(widget, accepts);
    m_services.haptics.give();
    return true;
}

void ArrangeGesture::noteNewPage(NotchWidget widget, bool accepts) const {
    const PageEditing& editing = m_services.editing;
    DragLog::note(QStringLiteral("widget ") + toRaw(widget) + QStringLiteral(" out of the page — new page ") +
                  (accepts ? QStringLiteral("possible") : QStringLiteral("not possible")) +
                  QStringLiteral(" (draft ") + quotedNames(editing.draft()) + QStringLiteral(", page ") +
                  editing.pageId().value_or(QStringLiteral("–")) + QStringLiteral(", pages ") +
                  QString::number(m_services.pages.pages().size()) + QLatin1Char(')'));
}

// Every move starts from the layout at the start of the drag, so widgets
// pushed aside on the way come back when the dragged widget moves on.
void ArrangeGesture::snap(NotchWidget widget, QPointF point) {
    const std::optional<QRectF> frame = grid();
    if (!frame)
        return;
    const QSizeF grab = m_services.drag.grab();
    const QPointF corner(point.x() - grab.width() - frame->left(), point.y() - grab.height() - frame->top());
    const GridSpot spot = PageGrid::nearest(corner, m_services.editing.offers().fitting(widget, draftSize(widget)));
    if (m_lastSpot == spot)
        return;
    m_lastSpot = spot;
    if (m_startLayout.contains(widget) && m_startLayout.value(widget) == spot) {
        restoreStartLayout(widget);
        m_services.haptics.give();
    } else if (m_services.editing.moveTo(widget, spot, m_startLayout)) {
        m_services.haptics.give();
    }
}

// The widget back at its starting spot in the starting layout pushes
// nothing aside: the page is as it was when the drag began.
void ArrangeGesture::restoreStartLayout(NotchWidget widget) {
    PageEditing& editing = m_services.editing;
    if (editing.draftSpots() != m_startLayout && m_startLayout.contains(widget))
        editing.moveTo(widget, m_startLayout.value(widget), m_startLayout);
}

void ArrangeGesture::resize(NotchWidget widget, QSizeF by) {
    const QSizeF wanted = m_resizeFrom + by;
    std::optional<WidgetSize> best;
    double bestScore = 0;
    const WidgetOffers& offers = m_services.editing.offers();
    for (const WidgetSize size : offers.sizes(widget)) {
        if (!m_services.editing.canResize(widget, size))
            continue;
        const double score = resizeScore(WidgetFrame::size(widget, size), wanted);
        if (!best || score < bestScore) {
            best = size;
            bestScore = score;
        }
    }
    if (!best || *best == offers.fitting(widget, draftSize(widget)))
        return;
    m_services.editing.resize(widget, *best);
    m_services.haptics.give();
}

void ArrangeGesture::moveSeam(NotchWidget left, NotchWidget right, QPointF point) {
    const std::optional<QRectF> frame = grid();
    if (!frame)
        return;
    PageEditing& editing = m_services.editing;
    const QList<GridSeam> seams = editing.seams();
    const auto seam = std::find_if(seams.cbegin(), seams.cend(),
                                   [&](const GridSeam& s) { return s.left == left && s.right == right; });
    if (seam == seams.cend())
        return;
    const QList<int> stops = PageGrid::stops(editing.offers(), *seam, editing.layout(), editing.effectiveSizes());
    if (stops.isEmpty())
        return;
    const double x = point.x() - frame->left();
    const auto distance = [x](int stop) {
        return std::abs(stop * PageGrid::columnPitch - kArrangeBoundaryInset - x);
    };
    int chosen = stops.first();
    for (const int stop : stops)
        if (distance(stop) < distance(chosen))
            chosen = stop;
    if (chosen != seam->boundary && editing.moveSeam(left, right, chosen))
        m_services.haptics.give();
}

// The dragged pill goes before the first other pill whose centre lies
// right of the pointer. The order is stored at once.
void ArrangeGesture::reorderPage(const QString& id, QPointF point) {
    NotchPages& store = m_services.pages;
    const std::optional<int> present = store.index(id);
    if (!present)
        return;
    const QMap<QString, QRectF>& pills = m_services.targets.pages();
    int target = 0;
    for (const NotchPage& page : store.pages())
        if (page.id != id && pills.contains(page.id) && pills.value(page.id).center().x() < point.x())
            ++target;
    if (target == *present)
        return;
    target = std::clamp(target, 0, int(store.pages().size()) - 1);
    store.move(id, target - *present);
    m_services.haptics.give();
}

// Dragging the grip towards the notch makes the outer slot large (it takes
// the room of the inner place beside it); away from the notch, normal.
void ArrangeGesture::resizeSlot(NotchSlotPlace place, QPointF point) {
    const double towardsNotch = (point.x() - m_press->start.x()) * (isLeading(place) ? 1 : -1);
    std::optional<bool> large;
    if (towardsNotch > kArrangeSlotSizeThreshold)
        large = true;
    else if (towardsNotch < -kArrangeSlotSizeThreshold)
        large = false;
    if (!large || SlotArrangement::isLarge(place, m_services.defaults) == *large)
        return;
    // Only the outer open places have a large form.
    if (place == NotchSlotPlace::OpenLeft || place == NotchSlotPlace::OpenRight)
        SlotSettings::large.set(m_services.defaults, toRaw(place), *large);
    m_services.haptics.give();
}

// The registry keeps the last frame of a pill whose page is gone; such a
// frame must not catch the widget being dragged over where it once was.
std::optional<QString> ArrangeGesture::pageIconAt(QPointF point) const {
    const QMap<QString, QRectF>& pills = m_services.targets.pages();
    for (auto it = pills.cbegin(); it != pills.cend(); ++it)
        if (m_services.pages.page(it.key()) &&
            grown(it.value(), kArrangePillDropSlopX, kArrangePillDropSlopY).contains(point))
            return it.key();
    return std::nullopt;
}

// MARK: the drop

// Pills, seams and grips were applied while dragging, and a widget dropped
// on its own page stays where it was last snapped; only a drop on another
// place, page or a new page does more.
void ArrangeGesture::land() {
    ArrangeDrag& drag = m_services.drag;
    const std::optional<ArrangeTarget> target = drag.target();
    const std::optional<ArrangeItem> item = drag.item();
    drag.setItem(std::nullopt);
    drag.setTarget(std::nullopt);
    if (!item || !target)
        return;
    if (item->kind() == ArrangeItem::Kind::Slot && target->kind() == ArrangeTarget::Kind::Slot) {
        SlotArrangement::swap(item->place(), target->place(), m_services.defaults);
        m_services.haptics.give();
        return;
    }
    if (item->kind() != ArrangeItem::Kind::Widget || !target->accepts())
        return;
    PageEditing& editing = m_services.editing;
    if (target->kind() == ArrangeTarget::Kind::Page) {
        if (editing.move(item->widget(), target->pageId())) {
            m_services.haptics.give();
            jumpSoonTo(target->pageId());
        }
    } else if (target->kind() == ArrangeTarget::Kind::NewPage) {
        if (const std::optional<QString> made = editing.moveToNewPage(item->widget())) {
            m_services.haptics.give();
            jumpSoonTo(*made);
        }
    }
}

// The card shows the widget's new page a moment later, once the store's
// change has reached the views.
void ArrangeGesture::jumpSoonTo(const QString& pageId) {
    m_jumpTo = pageId;
    m_jump->start(jumpDelaySeconds);
}

void ArrangeGesture::jumpNow() {
    if (const std::optional<int> index = m_services.pages.index(m_jumpTo))
        m_card.jump(*index + 1);
}

// MARK: helpers

std::optional<WidgetSize> ArrangeGesture::draftSize(NotchWidget widget) const {
    const QHash<NotchWidget, WidgetSize> sizes = m_services.editing.draftSizes();
    return sizes.contains(widget) ? std::optional(sizes.value(widget)) : std::nullopt;
}

std::optional<QRectF> ArrangeGesture::grid() const {
    const QMap<QString, QRectF>& grids = m_services.targets.grids();
    const auto it = grids.constFind(m_card.currentPage());
    return it == grids.cend() ? std::nullopt : std::optional(*it);
}

}  // namespace kelto
