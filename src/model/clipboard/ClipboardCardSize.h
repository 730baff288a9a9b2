#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// The user's choice between normal and large clipboard cards, stored by its
// raw text under "notchClipboardCardSize"; an unknown stored text counts as
// normal.
enum class ClipboardCardSize { Normal, Large };

// Each size with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<ClipboardCardSize> {
    static constexpr RawCase<ClipboardCardSize> table[] = {
        {ClipboardCardSize::Normal, "normal", QT_TRID_NOOP("Normal")},
        {ClipboardCardSize::Large, "large", QT_TRID_NOOP("Groß")},
    };
};

namespace ClipboardCardSizes {

QString detail(ClipboardCardSize size);

// Cards side by side, and the cards built before any scrolling (whole rows).
int columns(ClipboardCardSize size);
int eagerCards(ClipboardCardSize size);
qreal cardHeight(ClipboardCardSize size);
// The longest side, in pixels, to which a card decodes its image.
int imagePixels(ClipboardCardSize size);

ClipboardCardSize stored(const Defaults& defaults);
void store(Defaults& defaults, ClipboardCardSize size);

}  // namespace ClipboardCardSizes
}  // namespace kelto
