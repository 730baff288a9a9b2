#pragma once

#include "model/pages/GridSeam.h"

#include <QRectF>
#include <QWidget>

namespace kelto {

class PageEditing;

// The handle on the gap between two side-by-side widgets of the page under
// edit: dragging it (the arrange gesture does) shares their cells out anew;
// a screen reader steps it from stop to stop.
class SeamHandle : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal handleWidth = 14;

    SeamHandle(PageEditing& editing, const GridSeam& seam, QWidget* parent = nullptr);

    const GridSeam& seam() const { return m_seam; }
    void setSeam(const GridSeam& seam);
    // While its seam is being dragged the bar is brighter and wider.
    void setActive(bool active);
    // The part that takes the pointer, around the bar, in this view.
    QRectF hitFrame() const;
    // Where the handle lies on the grid: over the gap before the right
    // widget, as high as the seam.
    QRect gridFrame() const;

    // Steps the seam to the next stop right (+1) or left (-1) of it.
    void step(int direction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal barHeight() const;
    void describe();

    PageEditing& m_editing;
    GridSeam m_seam;
    bool m_active = false;
};

}  // namespace kelto
