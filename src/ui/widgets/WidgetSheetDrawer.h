#pragma once

#include "model/devtools/WidgetSheetDrawing.h"
#include "ui/widgets/WidgetServices.h"

#include <memory>

namespace kelto {

class WidgetSheetGrid;

// The widget sheet's drawing through the widget views: a view's need is the
// size it hints at, and the grid is drawn off-screen at twice the point
// scale.
class WidgetSheetDrawer : public WidgetSheetDrawing {
public:
    static constexpr qreal pictureRatio = 2;

    explicit WidgetSheetDrawer(const WidgetServices& services);
    ~WidgetSheetDrawer() override;

    QSizeF need(NotchWidget widget, WidgetSize size) override;
    void buildGrid() override;
    QImage gridPicture() override;

private:
    const WidgetServices m_services;
    std::unique_ptr<WidgetSheetGrid> m_grid;
};

}  // namespace kelto
