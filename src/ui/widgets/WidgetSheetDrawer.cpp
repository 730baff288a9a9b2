/*
 * Measures single widget views and turns the whole sheet into an image. gridPicture has something
 * to draw only once buildGrid has run, and gives a null image until then.
 */
#include "ui/widgets/WidgetSheetDrawer.h"

#include "ui/kit/Ink.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetSheetGrid.h"

namespace kelto {

WidgetSheetDrawer::WidgetSheetDrawer(const WidgetContexts& contexts, const WidgetOffers& offers)
    : m_contexts(contexts), m_offers(offers) {}

WidgetSheetDrawer::~WidgetSheetDrawer() = default;

QSizeF WidgetSheetDrawer::need(NotchWidget widget, WidgetSize size) {
    const std::unique_ptr<QWidget> view(WidgetContent::make(widget, size, m_contexts));
    return view->sizeHint();
}

void WidgetSheetDrawer::buildGrid() { m_grid = std::make_unique<WidgetSheetGrid>(m_contexts, m_offers); }

QImage WidgetSheetDrawer::gridPicture() {
    if (!m_grid)
        return {};
    // The image has twice the grid's size in pixels, so a grid of 600 by 400 gives 1200 by 800,
    // and the ratio set below lets the grid go on painting in points.
    QImage picture(m_grid->size() * pictureRatio, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    picture.setDevicePixelRatio(pictureRatio);
    picture.fill(Ink::black());
    m_grid->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

}  // namespace kelto
