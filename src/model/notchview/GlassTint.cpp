/*
 * Turns a tint into the colour laid over the glass. baseColor() gives the opaque hue,
 * glassTintColor() adapts it to a card or a bar, and nativeGlassTint() puts a colour in place of
 * none for callers that always need one.
 */
#include "model/notchview/GlassTint.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

std::optional<QColor> baseColor(GlassTint tint) {
    switch (tint) {
    case GlassTint::None: return std::nullopt;
    case GlassTint::Blue: return QColor::fromRgbF(0.05f, 0.36f, 1.0f);
    case GlassTint::Violet: return QColor::fromRgbF(0.5f, 0.25f, 0.95f);
    case GlassTint::Pink: return QColor::fromRgbF(0.9f, 0.2f, 0.52f);
    case GlassTint::Orange: return QColor::fromRgbF(0.9f, 0.4f, 0.04f);
    case GlassTint::Green: return QColor::fromRgbF(0.08f, 0.62f, 0.34f);
    }
    return std::nullopt;
}

std::optional<QColor> glassTintColor(GlassTint tint, bool bar) {
    const std::optional<QColor> base = baseColor(tint);
    if (!base)
        return std::nullopt;
    if (!bar) {
        QColor card = *base;
        card.setAlphaF(0.36f);
        return card;
    }
    // A bar gets half of each channel and more opacity than a card, 0.6 against 0.36. Blue becomes
    // 0.025, 0.18, 0.5.
    return QColor::fromRgbF(base->redF() * 0.5f, base->greenF() * 0.5f, base->blueF() * 0.5f, 0.6f);
}

QColor nativeGlassTint(GlassTint tint, bool bar) {
    // Without a tint this gives black at an opacity of 0.2, for a card and a bar alike.
    return glassTintColor(tint, bar).value_or(QColor::fromRgbF(0, 0, 0, 0.2f));
}

GlassTint currentGlassTint(const Defaults& defaults) {
    return fromRaw<GlassTint>(NotchSettings::glassTint.found(defaults).value_or(QString())).value_or(GlassTint::None);
}

}  // namespace kelto
