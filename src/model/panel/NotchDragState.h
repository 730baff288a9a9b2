#pragma once

#include <QObject>
#include <QPointF>

namespace kelto {

// What is dragged over the notch, as its views and the panel's classes see it:
// whether the notch follows a file drag (and grows towards it), whether the
// files are over the open card, whether the panel window's own drop messages
// follow a file drag right now, how often a drop was refused for want of a
// shelf, and where one of the shelf's own items is dragged inside the card.
// Setters notify only on change.
class NotchDragState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool fileDrag() const { return m_fileDrag; }
    void setFileDrag(bool fileDrag);
    bool dropping() const { return m_dropping; }
    void setDropping(bool dropping);
    bool nativeFileDrag() const { return m_nativeFileDrag; }
    void setNativeFileDrag(bool nativeFileDrag);
    int refusals() const { return m_refusals; }
    void addRefusal();

    // Files are on their way by either road: the keyboard and the scroll
    // wheel stay where they are meanwhile.
    bool inProgress() const { return m_fileDrag || m_dropping || m_nativeFileDrag; }

    // One of the shelf's own items is dragged inside the card, now at
    // `screenPoint` (y up); called by the shelf.
    void shelfItemMoved(QPointF screenPoint) { Q_EMIT shelfItemDragged(screenPoint); }

Q_SIGNALS:
    void fileDragChanged(bool fileDrag);
    void droppingChanged(bool dropping);
    void nativeFileDragChanged(bool nativeFileDrag);
    void refusalsChanged(int refusals);
    void shelfItemDragged(QPointF screenPoint);

private:
    bool m_fileDrag = false;
    bool m_dropping = false;
    bool m_nativeFileDrag = false;
    int m_refusals = 0;
};

}  // namespace kelto
