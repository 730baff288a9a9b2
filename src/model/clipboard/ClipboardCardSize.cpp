#include "model/clipboard/ClipboardCardSize.h"

#include "core/Localization.h"
#include "core/settings/ClipboardSettings.h"

namespace kelto::ClipboardCardSizes {

const QList<ClipboardCardSize>& all() {
    static const QList<ClipboardCardSize> sizes{ClipboardCardSize::Normal, ClipboardCardSize::Large};
    return sizes;
}

QString toRaw(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? QStringLiteral("large") : QStringLiteral("normal");
}

std::optional<ClipboardCardSize> fromRaw(QStringView raw) {
    if (raw == u"normal")
        return ClipboardCardSize::Normal;
    if (raw == u"large")
        return ClipboardCardSize::Large;
    return std::nullopt;
}

QString label(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? L("Groß") : L("Normal");
}

QString detail(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? L("Zwei große nebeneinander") : L("Drei nebeneinander, zwei Reihen");
}

int columns(ClipboardCardSize size) {
    return size == ClipboardCardSize::Large ? 2 : 3;
}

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
    return fromRaw(ClipboardSettings::cardSize.value(defaults)).value_or(ClipboardCardSize::Normal);
}

void store(Defaults& defaults, ClipboardCardSize size) {
    ClipboardSettings::cardSize.set(defaults, toRaw(size));
}

}  // namespace kelto::ClipboardCardSizes
