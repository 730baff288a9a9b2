/*
 * Fills the card's frame with the background its look allows, under a clip to the outline. Both
 * glass paths stack the same way, glass first, then black at the notch's edge, then the cover. The
 * cover has to come last, as it turns all of it black while the card is closed.
 */
#include "ui/surfaces/CardSurface.h"

#include "ui/kit/Ink.h"
#include "ui/surfaces/GlassFade.h"
#include "ui/surfaces/GlassLayer.h"
#include "ui/surfaces/GlassMaterial.h"
#include "ui/surfaces/NotchBand.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

void CardSurface::paint(QPainter& painter, const SurfaceInputs& in) {
    painter.save();
    painter.setClipPath(in.outline(), Qt::IntersectClip);
    // Liquid is asked first and so wins where both are allowed; black is left for a look that
    // allows neither.
    if (in.look.liquidAllowed())
        paintLiquid(painter, in);
    else if (in.look.smokeAllowed())
        paintSmoke(painter, in);
    else
        painter.fillRect(in.frame, Ink::black());
    painter.restore();
}

// The card's own glass is the untinted regular material; the tint of the
// liquid designs shows on the pills.
void CardSurface::paintLiquid(QPainter& painter, const SurfaceInputs& in) {
    painter.fillRect(in.frame, materialWash(GlassMaterial::Regular));
    // The fade holds black for the first 12 % of the way and is down to 6 % at 95 %; the other
    // designs get a band with a hard end.
    if (in.look.design == NotchDesign::LiquidFade)
        GlassFade::paint(painter, in.edge(), in.frame, in.band, 0.06, GlassFade::Span{0.12, 0.95});
    else
        NotchBand::paint(painter, in.edge(), in.frame, in.band, 0);
    paintCover(painter, in);
}

void CardSurface::paintSmoke(QPainter& painter, const SurfaceInputs& in) {
    const bool clear = in.look.design == NotchDesign::ClearSmoke;
    GlassLayer::paint(painter, in.frame, {.clear = clear, .tint = in.look.tint});
    // No span is given, so the fade takes its fixed curve.
    GlassFade::paint(painter, in.edge(), in.frame, in.band, clear ? 0.82 : 0.62);
    paintCover(painter, in);
}

void CardSurface::paintCover(QPainter& painter, const SurfaceInputs& in) {
    // At an open value of 0.25 the cover is 0.75; the clamp keeps values beyond 0 … 1 from giving
    // an invalid opacity.
    const qreal cover = 1 - std::clamp(in.open, 0.0, 1.0);
    if (cover <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * cover);
    painter.fillRect(in.frame, Ink::black());
    painter.restore();
}

}  // namespace kelto
