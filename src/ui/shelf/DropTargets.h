#pragma once

#include "model/shelf/FileAction.h"

#include <QMap>
#include <QRectF>
#include <QWidget>

namespace kelto {

class Animator;
class DropZone;
class ShelfDropState;

// What the shelf page shows while files are dragged over the notch: the
// drop area that only shelves them ("Ablegen"), and below it a row of four
// targets that shelve them and run an action on them. It only draws from
// the drag state; it gives the state the targets' frames (in the panel
// window's coordinates) while they are shown on the page being shown.
class DropTargets : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal rowHeight = 64;

    DropTargets(ShelfDropState& drop, const Animator& animator, QWidget* parent = nullptr);
    ~DropTargets() override;

    // How much the targets show (0 to 1); at 0 they are not shown.
    void setShowing(qreal showing);
    bool shown() const { return m_showing > 0.5; }

    // Each target's frame in this view.
    QMap<FileAction, QRectF> targetFrames() const;
    // What the drag state is given: frames in the window while shown on the
    // page being shown, else none.
    QMap<FileAction, QRectF> reportedFrames() const;

    DropZone& zone() const { return *m_zone; }

    // Ink of a target's symbol and title, and of its plate.
    static qreal inkOpacity(bool usable, bool lit);
    static qreal plateOpacity(bool usable, bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void describe();
    void paintTarget(QPainter& painter, FileAction action, const QRectF& frame) const;

    ShelfDropState& m_drop;
    const Animator& m_animator;
    DropZone* m_zone;
    qreal m_showing = 0;
};

}  // namespace kelto
