/*
 * Turns the chosen card size into the figures for laying out cards and decoding their images, and
 * keeps the choice in the settings. The figures depend on the size alone; only stored() and
 * store() touch the settings.
 */
#include "model/clipboard/ClipboardCardSize.h"

#include "core/Localization.h"
#include "core/settings/ClipboardSettings.h"

namespace kelto::ClipboardCardSizes {

QString detail(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? L("Zwei große nebeneinander") : L("Drei nebeneinander, zwei Reihen");
}

int columns(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? 2 : 3;
}

// Large gives 2 columns times 2 rows, 4 cards; normal gives 3 times 3, 9 cards.
int eagerCards(ClipboardCardSize size) {
    return columns(size) * (size == ClipboardCardSize::Large ? 2 : 3);
}

qreal cardHeight(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? 196 : 94;
}

int imagePixels(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? 640 : 320;
}

ClipboardCardSize stored(const Defaults& defaults) {
    return fromRaw<ClipboardCardSize>(ClipboardSettings::cardSize.value(defaults)).value_or(ClipboardCardSize::Normal);
}

void store(Defaults& defaults, ClipboardCardSize size) {
    ClipboardSettings::cardSize.set(defaults, toRaw(size));
}

}  // namespace kelto::ClipboardCardSizes
