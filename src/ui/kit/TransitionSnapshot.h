#pragma once

#include "ui/kit/Transition.h"

#include <QPixmap>
#include <QRect>

class QPainter;
class QWidget;

namespace kelto {

// A picture of a widget taken once, when its transition starts, at the
// widget's device pixel ratio, so that every frame of the transition draws
// the picture with the frame's look instead of painting the moving content
// again. The picture keeps the widget's geometry in its parent, where the
// parent paints it.
class TransitionSnapshot {
public:
    TransitionSnapshot() = default;
    explicit TransitionSnapshot(QWidget& content);

    bool isNull() const { return m_picture.isNull(); }
    // Where the content stood in its parent when it was taken.
    QRect geometry() const { return m_geometry; }
    const QPixmap& picture() const { return m_picture; }

    // Draws the picture at its geometry with `look`.
    void paint(QPainter& painter, const Transition::Look& look) const;

private:
    QPixmap m_picture;
    QRect m_geometry;
};

}  // namespace kelto
