/*
 * Presents a shelf grid to assistive technology as a list with one element per tile. The factory
 * function wraps a grid in a list element, which creates tile elements on demand, registers them
 * with Qt and keeps their ids, so one index keeps giving one interface. Neither kind stores tile
 * data: each question goes back to the grid's current labels, so the answers follow the shelf. An
 * element therefore stands for a position, not for a file, and may name another file after the
 * shelf changes.
 */
#include "ui/shelf/ShelfGridAccessible.h"

#include "ui/shelf/ShelfGrid.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace kelto::ShelfGridAccessible {

namespace {

// One tile, found again by its place in the grid each time it is asked.
class TileElement : public QAccessibleInterface {
public:
    TileElement(ShelfGrid* grid, int index) : m_grid(grid), m_index(index) {}

    // False once the grid is gone or has too few tiles for this index; true again if the list
    // grows back.
    bool isValid() const override { return tile().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        const std::optional<ShelfGrid::TileLabel> shown = tile();
        return shown && kind == QAccessible::Name ? shown->label : QString();
    }

    QRect rect() const override {
        const std::optional<ShelfGrid::TileLabel> shown = tile();
        if (!shown)
            return {};
        // Rounds outwards so the whole tile is covered: a frame from 10.4 to 50.4 becomes 10 to
        // 51. The grid can be used without a check here, since a label was found through it.
        const QRect frame = shown->frame.toAlignedRect();
        return QRect(m_grid->mapToGlobal(frame.topLeft()), frame.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const std::optional<ShelfGrid::TileLabel> shown = tile();
        // The test for a label comes first because it also covers a destroyed grid; only then may
        // the grid be asked whether it is visible.
        state.invisible = !shown || !m_grid->isVisible();
        state.selectable = shown && !shown->pending;
        state.selected = shown && shown->selected;
        return state;
    }

private:
    std::optional<ShelfGrid::TileLabel> tile() const {
        if (!m_grid)
            return std::nullopt;
        const QList<ShelfGrid::TileLabel> tiles = m_grid->tileLabels();
        return m_index < tiles.size() ? std::optional(tiles.at(m_index)) : std::nullopt;
    }

    // Guarded because a screen reader may still ask a tile about itself while the grid is going
    // away.
    QPointer<ShelfGrid> m_grid;
    int m_index;
};

// The grid as a list of its tiles. A tile's element stays the same while
// the grid lives, so a screen reader can keep hold of it.
class GridElement : public QAccessibleWidget {
public:
    explicit GridElement(ShelfGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~GridElement() override {
        // Registering handed the tile elements to Qt's accessibility cache, so they are removed
        // there by id and not deleted directly.
        for (const QAccessible::Id id : std::as_const(m_tiles))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(grid()->tileLabels().size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills up from the end so that list position equals tile index: asking for child 3 first
        // creates 0, 1, 2 and 3. The list never shrinks; elements beyond the current tiles stay
        // and report themselves invalid.
        while (m_tiles.size() <= index)
            m_tiles.append(QAccessible::registerAccessibleInterface(
                new TileElement(grid(), int(m_tiles.size()))));
        return QAccessible::accessibleInterface(m_tiles.at(index));
    }

    // Looks through the elements made so far and creates none, so an interface that did not come
    // from this list gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (qsizetype index = 0; index < m_tiles.size(); ++index)
            if (QAccessible::accessibleInterface(m_tiles.at(index)) == child)
                return int(index);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt passes screen coordinates, while tile frames are in the grid's own. A point between
        // tiles yields null.
        const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
        const QList<ShelfGrid::TileLabel> tiles = grid()->tileLabels();
        for (qsizetype index = 0; index < tiles.size(); ++index)
            if (tiles.at(index).frame.contains(local))
                return child(int(index));
        return nullptr;
    }

private:
    ShelfGrid* grid() const { return static_cast<ShelfGrid*>(widget()); }

    mutable QList<QAccessible::Id> m_tiles;
};

}  // namespace

QAccessibleInterface* make(const QString&, QObject* object) {
    auto* grid = qobject_cast<ShelfGrid*>(object);
    return grid ? new GridElement(grid) : nullptr;
}

}  // namespace kelto::ShelfGridAccessible
