#pragma once

#include "model/pages/GridSeam.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/PageGrid.h"
#include "ui/pages/EditableWidget.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/Wiggle.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

#include <memory>

namespace kelto {

class EmptyCell;
class MotionValue;
class SeamHandle;
class WidgetPicker;

// One page of the open card: its widgets on the six-by-two grid, or a
// notice for an empty page. While the page is edited the same pane is the
// editor: free blocks under the widgets, handles on the seams between
// neighbours, the control strip below the grid, and the page dimmed while
// it is marked for removal.
class PagePane : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal paneWidth = 484;
    static constexpr qreal padding = Spacing::medium;
    static constexpr qreal pickerHeight = 76;

    PagePane(const PageViews& context, QString pageId, QWidget* parent = nullptr);
    ~PagePane() override;

    const QString& pageId() const { return m_pageId; }
    bool edited() const;
    // The grid's frame in this pane.
    QRectF gridFrame() const;
    EditableWidget* widgetView(NotchWidget widget) const { return m_widgets.value(widget); }
    QList<EmptyCell*> emptyCells() const { return m_cells; }
    QList<SeamHandle*> seamHandles() const { return m_seams; }
    WidgetPicker* picker() const;
    // Tells the arrange gesture where the grid, the widgets, their grips
    // and the seam handles lie in the window now.
    void reportFrames() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Placed;
    struct Contents {
        QList<NotchWidget> widgets;
        PageGrid::Sizes sizes;
        PageGrid::Layout layout;
        qreal height = 0;
    };

    Contents contents() const;
    void follow();
    void followWidgets(const Contents& contents, bool animated);
    void followCells(const Contents& contents);
    void followSeams();
    void followNotice(const Contents& contents);
    void followDimming();
    void followPicker(const Contents& contents);
    void followDrag();
    void followWiggle();
    void rock(double seconds);
    void place(Placed& placed, GridSpot spot, bool animated);

    PageViews m_context;
    QString m_pageId;
    QWidget* m_content = nullptr;
    QHash<NotchWidget, EditableWidget*> m_widgets;
    std::vector<std::unique_ptr<Placed>> m_placed;
    QList<EmptyCell*> m_cells;
    QList<SeamHandle*> m_seams;
    QPointer<QWidget> m_notice;
    QPointer<WidgetPicker> m_picker;
    bool m_pickerCanDelete = false;
    Wiggle m_wiggle;
    bool m_wasEdited = false;
    qreal m_gridHeight = 129;
};

}  // namespace kelto
