#pragma once

#include "model/devtools/WidgetSheetDrawing.h"
#include "model/pages/WidgetOffers.h"
#include "ui/widgets/WidgetContexts.h"

#include <memory>

namespace kelto {

class WidgetSheetGrid;

// The widget sheet's drawing through the widget views: a view's need is the
// size it hints at, and the grid is drawn off-screen at twice the point
// scale.
class WidgetSheetDrawer : public WidgetSheetDrawing {
public:
    static constexpr qreal pictureRatio = 2;

    // `offers` must outlive the drawer.
    WidgetSheetDrawer(const WidgetContexts& contexts, const WidgetOffers& offers);
    ~WidgetSheetDrawer() override;

    QSizeF need(NotchWidget widget, WidgetSize size) override;
    void buildGrid() override;
    QImage gridPicture() override;

private:
    const WidgetContexts m_contexts;
    const WidgetOffers& m_offers;
    std::unique_ptr<WidgetSheetGrid> m_grid;
};

}  // namespace kelto
