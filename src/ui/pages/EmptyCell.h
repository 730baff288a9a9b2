#pragma once

#include "model/pages/GridSpot.h"
#include "model/pages/WidgetSize.h"

#include <QWidget>

namespace kelto {

class PageEditing;

// A free block of the page under edit: a dashed plate with a plus that a
// click selects, so that the next widget added goes there.
class EmptyCell : public QWidget {
    Q_OBJECT

public:
    EmptyCell(PageEditing& editing, GridSpot spot, WidgetSize size, QWidget* parent = nullptr);

    GridSpot spot() const { return m_spot; }
    WidgetSize size() const { return m_size; }
    bool selected() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PageEditing& m_editing;
    GridSpot m_spot;
    WidgetSize m_size;
};

}  // namespace kelto
