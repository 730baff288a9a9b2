#pragma once

#include "model/shelf/ShelfItem.h"
#include "model/shelf/ShelfTileSize.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace kelto {

class Animator;
class Defaults;
class MotionValue;
class NotchShelf;
class ShelfIcons;
class WhileShowing;

// The shelf's grid of tiles with all its pointer input: placeholders for
// files still arriving, then one tile per shelved file, front first. The
// tile under the pointer is lit and shows its remove and check buttons;
// clicks select (Ctrl toggles, Shift extends), a double click opens, a drag
// from empty space draws a lasso, a drag from a tile carries the files out
// as copies, and a tile's context menu offers what can be done with them.
class ShelfGrid : public QWidget {
    Q_OBJECT

public:
    ShelfGrid(NotchShelf& shelf, const Defaults& defaults, ShelfIcons& icons, Animator& animator,
              QWidget* parent = nullptr);
    ~ShelfGrid() override;

    // Receives the screen points of a drag-out.
    std::function<void(QPointF screenPoint)> dragMoved = [](QPointF) {};

    // How much the grid shows (0 to 1), for fading it with its pane.
    void setShowing(qreal showing);

    // The height the tiles take at `width`.
    qreal contentHeight(qreal width) const;
    // Each item tile's frame, by id.
    QHash<QUuid, QRectF> frames() const;
    // What a screen reader is told of each tile, front first: the file's
    // name (a file still arriving says so), its frame and its selection.
    struct TileLabel {
        QString label;
        QRectF frame;
        bool pending = false;
        bool selected = false;
    };
    QList<TileLabel> tileLabels() const;
    std::optional<QUuid> hovered() const { return m_hovered; }
    std::optional<QRectF> lasso() const { return m_lasso; }
    std::optional<ShelfItem> itemAt(QPointF point) const;

    // The context menu of the tile at `point`; none on empty space. It acts
    // on the items it was made for.
    std::unique_ptr<QMenu> menuAt(QPointF point);

Q_SIGNALS:
    void contentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Cell {
        std::optional<ShelfItem> item;  // none for a placeholder
        QString name;
        QRectF frame;
    };

    ShelfTileSize size() const;
    QList<Cell> cells() const;
    QRectF cellFrame(qsizetype index, ShelfTileSize size) const;
    void hover(std::optional<QUuid> id);
    void follow();
    void lassoTo(QPointF point);
    void beginDrag(const ShelfItem& item);
    void releaseButton(QPointF point);
    void noteClick(const ShelfItem& item, int clicks, Qt::KeyboardModifiers flags) const;
    void spin();

    NotchShelf& m_shelf;
    const Defaults& m_defaults;
    ShelfIcons& m_icons;
    std::unique_ptr<MotionValue> m_spinner;
    qreal m_showing = 1;
    std::optional<QUuid> m_hovered;
    std::optional<QUuid> m_removing;
    std::optional<QUuid> m_checking;
    std::optional<QPointF> m_downAt;
    std::optional<ShelfItem> m_downOn;
    Qt::KeyboardModifiers m_flags;
    bool m_dragging = false;
    bool m_narrowOnUp = false;
    std::optional<QRectF> m_lasso;
    QSet<QUuid> m_lassoBase;
    std::unique_ptr<WhileShowing> m_whileShowing;
};

}  // namespace kelto
