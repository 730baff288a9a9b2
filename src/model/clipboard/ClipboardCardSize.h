#pragma once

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

namespace ClipboardCardSizes {

const QList<ClipboardCardSize>& all();
QString toRaw(ClipboardCardSize size);
std::optional<ClipboardCardSize> fromRaw(QStringView raw);
QString label(ClipboardCardSize size);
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
