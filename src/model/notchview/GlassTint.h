#pragma once

#include "core/RawEnum.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// The colour glass designs are tinted with. Stored under "notchGlassTint"
// as the raw text; all six are offered, in this order.
enum class GlassTint {
    None,    // "none"
    Blue,    // "blue"
    Violet,  // "violet"
    Pink,    // "pink"
    Orange,  // "orange"
    Green,   // "green"
};

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<GlassTint> {
    static constexpr RawCase<GlassTint> table[] = {
        {GlassTint::None, "none", QT_TRID_NOOP("Ohne")},
        {GlassTint::Blue, "blue", QT_TRID_NOOP("Blau")},
        {GlassTint::Violet, "violet", QT_TRID_NOOP("Violett")},
        {GlassTint::Pink, "pink", QT_TRID_NOOP("Rosa")},
        {GlassTint::Orange, "orange", QT_TRID_NOOP("Orange")},
        {GlassTint::Green, "green", QT_TRID_NOOP("Grün")},
    };
};

// The tint's own colour, opaque; none for None. Every tinted surface draws
// it at an opacity of its own.
std::optional<QColor> baseColor(GlassTint tint);

// The tint of a non-native glass view: on a pill (`bar`) the base colour
// at half strength and alpha 0.6, on the card the base colour at alpha
// 0.36; none for None.
std::optional<QColor> glassTintColor(GlassTint tint, bool bar);

// The tint of native glass: as glassTintColor(), but None is black at
// alpha 0.2, so untinted native glass is still a little darkened.
QColor nativeGlassTint(GlassTint tint, bool bar);

// The stored tint; None when none or an unknown one is stored.
GlassTint currentGlassTint(const Defaults& defaults);

}  // namespace kelto
