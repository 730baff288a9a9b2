/*
 * Lays out the pending placeholders and then the shelf's items as one run of cells, paints them,
 * and turns pointer input into selecting, opening, removing, dragging out and menus. Positions are
 * not stored: painting and hit testing both get them from cellFrame(), so they agree. A press
 * records its point, item and modifiers; a move may turn it into a lasso or a drag, and the
 * release settles what is left and clears the record. Changes in the shelf lead to follow() or to
 * a plain repaint.
 */
#include "ui/shelf/ShelfGrid.h"

#include "core/DragLog.h"
#include "core/Localization.h"
#include "core/settings/ShelfSettings.h"
#include "model/shelf/NotchShelf.h"
#include "ui/kit/Ink.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/WhileShowing.h"
#include "ui/shelf/ShelfActionMenu.h"
#include "ui/shelf/ShelfGridAccessible.h"
#include "ui/shelf/ShelfIcons.h"
#include "ui/shelf/ShelfTile.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal gridGridPadding = Spacing::xSmall;
constexpr qreal gridRowSpacing = Spacing::small;
constexpr qreal gridDragThreshold = 3;
constexpr int gridDragPollMs = 50;
constexpr double gridSpinSeconds = 1.0;

// Ctrl stands for the Command key of the desktop this grew on.
bool gridToggles(Qt::KeyboardModifiers flags) {
    return flags.testFlag(Qt::ControlModifier) || flags.testFlag(Qt::MetaModifier);
}

bool gridExtends(Qt::KeyboardModifiers flags) {
    return flags.testFlag(Qt::ShiftModifier);
}

QString gridNamesOf(const QList<ShelfItem>& items) {
    QStringList names;
    for (const ShelfItem& item : items)
        names << item.fileName();
    return names.join(QStringLiteral(", "));
}

}  // namespace

ShelfGrid::ShelfGrid(NotchShelf& shelf, const Defaults& defaults, ShelfIcons& icons, Animator& animator,
                     QWidget* parent)
    : QWidget(parent),
      m_shelf(shelf),
      m_defaults(defaults),
      m_icons(icons),
      m_spinner(std::make_unique<MotionValue>(animator)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setAccessibleName(L("Ablage"));
    // A local static is initialized once, so the accessibility factory is installed a single time
    // however many grids are made.
    static const bool accessible = [] {
        QAccessible::installFactory(ShelfGridAccessible::make);
        return true;
    }();
    Q_UNUSED(accessible);
    ShelfState& state = shelf.state();
    connect(&shelf, &NotchShelf::itemsChanged, this, &ShelfGrid::follow);
    // A new tile size lays the grid out again at once, also while it shows.
    ShelfSettings::tileSize.watch(defaults, this, [this] {
        follow();
        update();
    });
    connect(&state, &ShelfState::pendingChanged, this, &ShelfGrid::follow);
    connect(&state, &ShelfState::selectionChanged, this, qOverload<>(&QWidget::update));
    connect(&state, &ShelfState::thumbnailsChanged, this, qOverload<>(&QWidget::update));
    connect(m_spinner.get(), &MotionValue::changed, this, qOverload<>(&QWidget::update));
    // Each finished turn calls spin() again, which starts the next one while placeholders remain.
    // This is what makes the spinner go round without end.
    connect(m_spinner.get(), &MotionValue::settled, this, &ShelfGrid::spin);
    // Files renamed or deleted behind the shelf's back are caught up with
    // whenever the page comes into view.
    m_whileShowing = std::make_unique<WhileShowing>(
        *this,
        [this] {
            m_shelf.refresh();
            spin();
        },
        [this] { hover(std::nullopt); });
    follow();
}

ShelfGrid::~ShelfGrid() {
    // Goes before the other members because its callbacks use the spinner and the hover state,
    // which must still exist if one of them runs.
    m_whileShowing.reset();
}

void ShelfGrid::setShowing(qreal showing) {
    if (qFuzzyCompare(showing, m_showing))
        return;
    m_showing = showing;
    // While less than half shown, the grid lets pointer input through to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents, showing < 0.5);
    update();
}

ShelfTileSize ShelfGrid::size() const {
    return ShelfTileGeometry::current(m_defaults);
}

// The column count comes from the tile size, and the columns share the full width. With 4 columns
// in a width of 400, index 5 falls in row 1, column 1: x is 100 and y is the padding plus one tile
// height and one row gap.
QRectF ShelfGrid::cellFrame(qsizetype index, ShelfTileSize size) const {
    const int columns = ShelfTileGeometry::columns(size);
    const qreal width = qreal(this->width()) / columns;
    const qreal height = ShelfTile::height(size);
    const qsizetype row = index / columns;
    return QRectF((index % columns) * width, gridGridPadding + row * (height + gridRowSpacing), width, height);
}

qreal ShelfGrid::contentHeight(qreal) const {
    const ShelfTileSize tiles = size();
    const qsizetype count = m_shelf.state().pending().size() + m_shelf.items().size();
    // Division rounded up: 9 cells in 4 columns give (9 + 3) / 4 = 3 rows, and no cells give 0.
    // The gaps number one less than the rows, held at 0 so that an empty grid does not come out
    // shorter than its padding.
    const qsizetype rows = (count + ShelfTileGeometry::columns(tiles) - 1) / ShelfTileGeometry::columns(tiles);
    return 2 * gridGridPadding + rows * ShelfTile::height(tiles) + std::max<qsizetype>(0, rows - 1) * gridRowSpacing;
}

QList<ShelfGrid::Cell> ShelfGrid::cells() const {
    const ShelfTileSize tiles = size();
    QList<Cell> cells;
    // The list's size before each append is the new cell's index. Placeholders come first, an
    // order that frames() and itemAt() repeat by adding the pending count.
    for (const QString& name : m_shelf.state().pending())
        cells.append({std::nullopt, name, cellFrame(cells.size(), tiles)});
    for (const ShelfItem& item : m_shelf.items())
        cells.append({item, item.fileName(), cellFrame(cells.size(), tiles)});
    return cells;
}

QList<ShelfGrid::TileLabel> ShelfGrid::tileLabels() const {
    QList<TileLabel> labels;
    const QSet<QUuid>& selection = m_shelf.state().selection();
    for (const Cell& cell : cells()) {
        // A placeholder has no item and so no id to select; its label says that the file is still
        // being added.
        if (cell.item)
            labels.append({cell.name, cell.frame, false, selection.contains(cell.item->id)});
        else
            labels.append({L("%@, wird abgelegt", cell.name), cell.frame, true, false});
    }
    return labels;
}

QHash<QUuid, QRectF> ShelfGrid::frames() const {
    QHash<QUuid, QRectF> frames;
    const ShelfTileSize tiles = size();
    // Items start after the placeholders: with 2 pending, the first item sits in cell 2.
    // Placeholders are left out because they have no id to be found by.
    const qsizetype pending = m_shelf.state().pending().size();
    for (qsizetype index = 0; index < m_shelf.items().size(); ++index)
        frames.insert(m_shelf.items().at(index).id, cellFrame(pending + index, tiles));
    return frames;
}

// A point on a placeholder gives no item, so a press there counts as one on empty ground and can
// start a lasso.
std::optional<ShelfItem> ShelfGrid::itemAt(QPointF point) const {
    const ShelfTileSize tiles = size();
    const qsizetype pending = m_shelf.state().pending().size();
    for (qsizetype index = 0; index < m_shelf.items().size(); ++index)
        if (cellFrame(pending + index, tiles).contains(point))
            return m_shelf.items().at(index);
    return std::nullopt;
}

void ShelfGrid::follow() {
    // Tiles can move or vanish under a pointer that stands still, and no mouse event would report
    // it, so the hover is checked against the cursor's present position.
    if (m_hovered && !itemAt(mapFromGlobal(QCursor::pos())))
        m_hovered.reset();
    QStringList paths;
    for (const ShelfItem& item : m_shelf.items())
        paths << item.path;
    m_icons.keepOnly(paths);
    spin();
    Q_EMIT contentChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    update();
}

// The placeholders' spinner turns while any is shown on a shown page.
void ShelfGrid::spin() {
    // m_whileShowing is null until the constructor has assigned it and again once the destructor
    // has reset it, so it is tested before use.
    if (m_shelf.state().pending().isEmpty() || !m_whileShowing || !m_whileShowing->isRunning())
        return;
    // follow() can come in the middle of a turn; starting over then would make the spinner jump.
    if (m_spinner->isMoving())
        return;
    // The last turn ended at 1, so the value must go back to 0 to have a way to run. The same
    // motion is given for reduced motion, which keeps the placeholders turning there too.
    m_spinner->setValue(0);
    m_spinner->animateTo(1, Motion::linear(gridSpinSeconds).whenReduced(Motion::linear(gridSpinSeconds)));
}

void ShelfGrid::hover(std::optional<QUuid> id) {
    // Mouse moves within one tile end here and cause no repaint.
    if (id == m_hovered)
        return;
    m_hovered = id;
    update();
}

// --- Painting ------------------------------------------------------------------

void ShelfGrid::paintEvent(QPaintEvent* event) {
    if (m_showing <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_showing);
    const ShelfTileSize tiles = size();
    const QSet<QUuid>& selection = m_shelf.state().selection();
    // Kept for after the loop, so that the hovered tile's buttons are painted on top of the tiles.
    std::optional<Cell> hoveredCell;
    for (const Cell& cell : cells()) {
        if (!cell.frame.intersects(event->rect()))
            continue;
        if (!cell.item) {
            ShelfTile::paintPending(painter, cell.frame, tiles, cell.name, m_spinner->value());
            continue;
        }
        const QUuid id = cell.item->id;
        // A missing thumbnail comes back as a null image, and the file's icon stands in for it.
        const QImage image = m_shelf.state().thumbnails().value(id, QImage());
        ShelfTile::paintItem(painter, cell.frame, tiles, cell.name,
                             image.isNull() ? m_icons.icon(cell.item->path) : image, selection.contains(id),
                             m_hovered == id);
        if (m_hovered == id)
            hoveredCell = cell;
    }
    if (hoveredCell && !m_lasso)
        ShelfTile::paintButtons(painter, hoveredCell->frame, tiles, selection.contains(hoveredCell->item->id));
    if (m_lasso) {
        painter.setPen(QPen(Ink::white(0.6), 1));
        painter.setBrush(Ink::white(0.13));
        // Moved in by half a pixel so that the one-pixel outline stays within the lasso's
        // rectangle.
        painter.drawRect(m_lasso->adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// --- Pointer -------------------------------------------------------------------

void ShelfGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF point = event->position();
    // The whole record of the last gesture is replaced before anything is decided, because the
    // move and release handlers act on these fields alone.
    m_downAt = point;
    m_flags = event->modifiers();
    m_dragging = false;
    m_narrowOnUp = false;
    m_lasso.reset();
    m_downOn = itemAt(point);
    const QHash<QUuid, QRectF> tiles = frames();
    // Buttons are painted on the hovered tile only, so only there can they be pressed. They are
    // tested before the selection, which a press on a button must leave alone.
    if (m_hovered && tiles.contains(*m_hovered)) {
        const QRectF frame = tiles.value(*m_hovered);
        const bool onRemove = ShelfTileGeometry::removeSpot(frame, size()).contains(point);
        const bool onCheck = !onRemove && ShelfTileGeometry::checkSpot(frame, size()).contains(point);
        if (onRemove || onCheck) {
            (onRemove ? m_removing : m_checking) = m_hovered;
            m_downAt.reset();
            m_downOn.reset();
            DragLog::note(onRemove ? QStringLiteral("✕ pressed") : QStringLiteral("✓ pressed"));
            return;
        }
    }
    if (!m_downOn)
        return;
    const ShelfItem item = *m_downOn;
    if (gridToggles(m_flags))
        m_shelf.toggle(item);
    else if (gridExtends(m_flags))
        m_shelf.extendTo(item);
    else if (m_shelf.state().selection().contains(item.id))
        m_narrowOnUp = true;
    else
        m_shelf.selectOnly(item);
    noteClick(item, 1, m_flags);
}

void ShelfGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<ShelfItem> item = itemAt(event->position());
    // Qt sends the second press of a double click as this event and still sends a release after
    // it. With the press record cleared, that release changes nothing in the selection.
    m_downAt.reset();
    m_downOn.reset();
    m_narrowOnUp = false;
    if (!item)
        return;
    m_shelf.open(m_shelf.targets(*item));
    noteClick(*item, 2, event->modifiers());
}

void ShelfGrid::noteClick(const ShelfItem& item, int clicks, Qt::KeyboardModifiers flags) const {
    // Leaves before the line is put together, so clicks cost nothing extra when no log is written.
    if (!DragLog::file())
        return;
    QString line = QStringLiteral("click ") + item.fileName() + QStringLiteral(" ×") + QString::number(clicks);
    if (gridToggles(flags))
        line += QStringLiteral(" ⌘");
    if (gridExtends(flags))
        line += QStringLiteral(" ⇧");
    DragLog::note(line + QStringLiteral(" → selected: ") + gridNamesOf(m_shelf.selectedItems()));
}

void ShelfGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        // Hover follows the pointer only between gestures and on an active page. During a gesture
        // it stays as it was.
        if (!m_downAt && !m_dragging && PageActivity::isActive(*this)) {
            const std::optional<ShelfItem> item = itemAt(point);
            hover(item ? std::optional<QUuid>(item->id) : std::nullopt);
        }
        return;
    }
    if (!m_downAt || m_dragging)
        return;
    // A distance of exactly 3 is still a click: a move by (3, 0) stays one, while (3, 1), about
    // 3.16, goes beyond it. Once a lasso exists the limit no longer counts, so it can shrink back
    // to its start.
    if (!m_lasso && std::hypot(point.x() - m_downAt->x(), point.y() - m_downAt->y()) <= gridDragThreshold)
        return;
    if (!m_downOn) {
        hover(std::nullopt);
        lassoTo(point);
        return;
    }
    beginDrag(*m_downOn);
}

// The lasso selects what it touches, added to the selection it started
// from when Shift or Ctrl was held.
void ShelfGrid::lassoTo(QPointF point) {
    // Taken once, at the lasso's first move. Each later move starts from this base again, so tiles
    // the lasso has left drop out of the selection.
    if (!m_lasso)
        m_lassoBase = gridToggles(m_flags) || gridExtends(m_flags) ? m_shelf.state().selection() : QSet<QUuid>{};
    // Normalized because a lasso pulled up or to the left would have a negative size and would not
    // intersect tiles properly.
    m_lasso = QRectF(*m_downAt, point).normalized();
    QSet<QUuid> selection = m_lassoBase;
    const QHash<QUuid, QRectF> tiles = frames();
    for (auto tile = tiles.cbegin(); tile != tiles.cend(); ++tile)
        if (tile.value().intersects(*m_lasso))
            selection.insert(tile.key());
    m_shelf.state().setSelection(selection);
    update();
}

void ShelfGrid::beginDrag(const ShelfItem& grabbed) {
    // Set before the drag's event loop starts, so that mouse moves arriving meanwhile don't begin
    // a second drag.
    m_dragging = true;
    m_narrowOnUp = false;
    // A Ctrl press on a selected tile has just taken it out of the selection. Dragging it then
    // selects it alone, so the grabbed tile is among the selected ones.
    if (!m_shelf.state().selection().contains(grabbed.id))
        m_shelf.selectOnly(grabbed);
    const QList<ShelfItem> items = m_shelf.targets(grabbed);
    QList<QUrl> urls;
    for (const ShelfItem& item : items)
        urls << QUrl::fromLocalFile(item.path);
    DragLog::note(QStringLiteral("drag out: ") + gridNamesOf(items));
    auto* data = new QMimeData;
    data->setUrls(urls);
    QPointer<QDrag> drag = new QDrag(this);
    // The drag takes ownership of the data, so it is not deleted here.
    drag->setMimeData(data);
    const QImage thumbnail = m_shelf.state().thumbnails().value(grabbed.id, QImage());
    const QImage picture = thumbnail.isNull() ? m_icons.icon(grabbed.path) : thumbnail;
    const QSizeF box = ShelfTileGeometry::thumbBox(size());
    if (!picture.isNull()) {
        const QImage scaled = picture.scaled(box.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        drag->setPixmap(QPixmap::fromImage(scaled));
        drag->setHotSpot(QPoint(scaled.width() / 2, scaled.height() / 2));
    }
    // Where the files go is followed while the drag runs, so the card can
    // stay open once they leave it.
    QTimer follower;
    // The timer fires inside the event loop that exec() runs. It is a local object, so it can't
    // tick after this function returns.
    connect(&follower, &QTimer::timeout, this, [this] { dragMoved(QCursor::pos()); });
    follower.start(gridDragPollMs);
    // Copies only: the shelf keeps its files whatever the target does. The
    // grid may be gone when the drag's own event loop returns.
    const QPointer<ShelfGrid> self(this);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (!self)
        return;
    // The release that ends a drag goes to the drag and not to mouseReleaseEvent(), so the press
    // record is cleared here.
    follower.stop();
    m_dragging = false;
    m_downAt.reset();
    m_downOn.reset();
}

void ShelfGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    // A held tile button comes first and ends the gesture, as its press left no point or item for
    // the branches below.
    if (m_checking || m_removing) {
        releaseButton(point);
        return;
    }
    // The selection was already set by the last lassoTo(); only the rectangle has to go.
    if (m_lasso) {
        m_lasso.reset();
        DragLog::note(QStringLiteral("lasso → selected: ") + gridNamesOf(m_shelf.selectedItems()));
        update();
    } else if (!m_downOn) {
        // A click on empty ground clears the selection unless a modifier was down at the press.
        // The press point must exist too, or the release after a double click would also clear it.
        if (m_downAt && !gridToggles(m_flags) && !gridExtends(m_flags))
            m_shelf.state().setSelection({});
    } else if (m_narrowOnUp && !m_dragging) {
        m_shelf.selectOnly(*m_downOn);
    }
    m_narrowOnUp = false;
    m_downAt.reset();
    m_downOn.reset();
}

// A button acts only when let go over itself.
void ShelfGrid::releaseButton(QPointF point) {
    const bool checking = m_checking.has_value();
    const QUuid id = checking ? *m_checking : *m_removing;
    m_checking.reset();
    m_removing.reset();
    // Worked out anew, since the tiles may have moved or the item may have gone between press and
    // release. An id without a frame counts as let go elsewhere.
    const QHash<QUuid, QRectF> tiles = frames();
    const std::optional<QRectF> frame = tiles.contains(id) ? std::optional(tiles.value(id)) : std::nullopt;
    const QRectF spot = !frame                ? QRectF()
                        : checking ? ShelfTileGeometry::checkSpot(*frame, size())
                                   : ShelfTileGeometry::removeSpot(*frame, size());
    const QString mark = checking ? QStringLiteral("✓") : QStringLiteral("✕");
    if (!frame || !spot.contains(point)) {
        DragLog::note(mark + QStringLiteral(" let go elsewhere"));
        return;
    }
    DragLog::note(mark + QStringLiteral(" released on it"));
    const auto item = std::find_if(m_shelf.items().cbegin(), m_shelf.items().cend(),
                                   [&id](const ShelfItem& each) { return each.id == id; });
    if (item == m_shelf.items().cend())
        return;
    if (checking) {
        m_shelf.toggle(*item);
        return;
    }
    // The hovered tile is about to go, so its highlight is dropped first. The ids are gathered
    // before remove() runs, because it changes the list that the found item is part of.
    hover(std::nullopt);
    QSet<QUuid> ids;
    for (const ShelfItem& target : m_shelf.targets(*item))
        ids.insert(target.id);
    m_shelf.remove(ids);
}

void ShelfGrid::leaveEvent(QEvent*) {
    // While a tile's button is held its tile stays hovered, so the button remains drawn until the
    // release decides.
    if (!m_checking && !m_removing)
        hover(std::nullopt);
}

// --- Context menu ------------------------------------------------------------

std::unique_ptr<QMenu> ShelfGrid::menuAt(QPointF point) {
    const std::optional<ShelfItem> item = itemAt(point);
    if (!item)
        return nullptr;
    // A tile outside the selection becomes the selection first, and only then are the targets
    // taken, so the menu covers what the user sees selected. The entries keep copies of them and
    // are not affected by later changes.
    if (!m_shelf.state().selection().contains(item->id))
        m_shelf.selectOnly(*item);
    const QList<ShelfItem> targets = m_shelf.targets(*item);
    auto menu = std::make_unique<QMenu>(this);
    NotchShelf* shelf = &m_shelf;
    menu->addAction(L("Öffnen"), this, [shelf, targets] { shelf->open(targets); });
    menu->addAction(L("Übersicht"), this, [shelf, targets] { shelf->quickLook(targets); });
    menu->addAction(L("Im Finder zeigen"), this, [shelf, targets] { shelf->reveal(targets); });
    menu->addAction(targets.size() < 2 ? L("Kopieren") : L("%lld Dateien kopieren", qint64(targets.size())), this,
                    [shelf, targets] { shelf->copyToPasteboard(targets); });
    // With the four entries above, the count is 4 here and 5 after the separator. If it is still 5
    // after the file actions were asked for, none was added, and the separator is taken out so
    // that two don't follow each other.
    const int before = int(menu->actions().size());
    menu->addSeparator();
    ShelfActionMenu::add(targets, m_shelf, *menu);
    if (menu->actions().size() == before + 1)
        menu->removeAction(menu->actions().constLast());
    menu->addSeparator();
    menu->addAction(L("Alle auswählen"), this, [shelf] { shelf->selectAll(); });
    menu->addSeparator();
    QSet<QUuid> ids;
    for (const ShelfItem& target : targets)
        ids.insert(target.id);
    menu->addAction(targets.size() < 2 ? L("Entfernen") : L("%lld Dateien entfernen", qint64(targets.size())), this,
                    [shelf, ids] { shelf->remove(ids); });
    return menu;
}

void ShelfGrid::contextMenuEvent(QContextMenuEvent* event) {
    // Away from the items there is no menu, and nothing happens. Otherwise it is deleted once
    // exec() has returned.
    if (const std::unique_ptr<QMenu> menu = menuAt(event->pos()))
        menu->exec(event->globalPos());
}

}  // namespace kelto
