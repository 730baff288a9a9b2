#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

namespace kelto {

class NotchDragState;
class NotchPanelController;
struct NotchAlert;

// Files dragged towards the notch: they make the notch grow and the card
// open, feed the shelf's drop targets, and land on the shelf when released
// over the notch. Two roads follow a drag at once: the drop messages of the
// panel window (only while the pointer is over it) and the global pointer
// with the system's drag selection, which see the drag before it reaches the
// window and catch a release the window never saw. Positions are y-up screen
// points unless named "content" (panel content, origin top left).
class NotchFileDrags : public QObject {
    Q_OBJECT

public:
    explicit NotchFileDrags(NotchPanelController& controller);

    bool shelfless() const { return m_shelfless; }

    // The drop view's road.
    bool receivingFiles() const;
    void tracking(const QList<QUrl>& files, QPointF screenPoint);
    void nativeFileDragExited();
    void entered(const QList<QUrl>& files);
    void moved(std::optional<QPointF> contentPoint);
    // Whether files dropped on the panel now would be kept: a page holds
    // the shelf and the shelf takes drops. The drag source is told the drop
    // is taken only then.
    bool keepsDrops() const;
    // A release of files on the panel; false when nothing was taken (the
    // drag source then keeps its files).
    bool dropped(const QList<QUrl>& files, QPointF contentPoint);

    // The global pointer's road.
    void pressed();
    void fileDragMoved();
    void fileDragEnded();

    bool beginFileDrag();
    void updateFileDragLocation(QPointF screenPoint);
    void refuse();
    void shelfDragMoved(QPointF screenPoint);

    QRectF approachZone() const;
    QRectF shelfDropFrame() const;
    QRectF dropZone() const { return shelfDropFrame().adjusted(-8, -8, 8, 8); }

    // Hooks to the page store, the shelf and the alerts (set by the
    // application model).
    std::function<bool()> hasShelf = [] { return false; };
    // The extra card height of the first page holding the shelf; none when
    // no page does.
    std::function<std::optional<qreal>()> shelfPageExtra = [] { return std::nullopt; };
    // The shelf's intake of dropped files, true when it kept them; none while
    // the shelf takes no drops.
    std::function<bool(const QList<QUrl>&, std::optional<QString> action)> accept;
    std::function<void(const QList<QUrl>&)> dropBegan = [](const QList<QUrl>&) {};
    std::function<void(std::optional<QPointF>)> dropHovered = [](std::optional<QPointF>) {};
    std::function<std::optional<QString>(QPointF)> dropTargetAt = [](QPointF) { return std::nullopt; };
    std::function<void()> clearDropTarget = [] {};
    std::function<void(const NotchAlert&)> postAlert = [](const NotchAlert&) {};

    // Interval of the watch that ends a drag whose release was not seen.
    void setWatchInterval(int ms) { m_watch.setInterval(ms); }

private:
    NotchDragState& dragState() const;
    void rescueUnclaimedDrop(QPointF pointer);
    void notTaken();
    void scheduleCleanUp();

    NotchPanelController& m_controller;
    int m_dragBaseline = 0;
    bool m_buttonDown = false;
    bool m_shelfless = false;
    bool m_refusedThisDrag = false;
    bool m_nativeDropCompleted = false;
    bool m_fetching = false;
    QList<QUrl> m_dragFiles;
    QTimer m_watch;
};

}  // namespace kelto
