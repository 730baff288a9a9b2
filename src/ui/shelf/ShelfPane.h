#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>

class QScrollArea;

namespace kelto {

class Animator;
class Defaults;
class DropTargets;
class DropZone;
class MotionValue;
class NotchShelf;
class ShelfGrid;
class ShelfIcons;
class ShelfNotice;

// The shelf page of the card: the scrolling grid of tiles, or, while the
// shelf is empty, a drop area. While files are dragged over the notch (or
// the developer preview is on) they fade out and the drop targets fade in.
// The notice shows as a bubble at the bottom while the shelf holds nothing.
class ShelfPane : public QWidget {
    Q_OBJECT

public:
    ShelfPane(NotchShelf& shelf, const Defaults& defaults, Animator& animator, QWidget* parent = nullptr);
    ~ShelfPane() override;

    // Whether files are dragged over the notch now.
    void setDropping(bool dropping);
    // Receives the screen points of a drag-out.
    void setDragMoved(std::function<void(QPointF screenPoint)> dragMoved);

    bool targetsShown() const;
    bool showsEmptyArea() const;
    bool showsNotice() const;

    ShelfGrid& grid() const { return *m_grid; }
    DropTargets& targets() const { return *m_targets; }
    DropZone& emptyArea() const { return *m_empty; }
    ShelfNotice& notice() const { return *m_notice; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void place();
    void fade(qreal shown);

    NotchShelf& m_shelf;
    std::unique_ptr<ShelfIcons> m_icons;
    std::unique_ptr<MotionValue> m_targetsShown;
    QScrollArea* m_scroll;
    ShelfGrid* m_grid;
    DropZone* m_empty;
    DropTargets* m_targets;
    ShelfNotice* m_notice;
    bool m_dropping = false;
};

}  // namespace kelto
