#include "model/pages/NotchSlotPlace.h"

#include "core/Defaults.h"
#include "core/settings/SlotSettings.h"

namespace kelto {

namespace {

// The kind stored for `place`, only when it is a text.
std::optional<QString> storedKind(const Defaults& defaults, NotchSlotPlace place) {
    const QVariant value = SlotSettings::kind.storedForm(defaults, toRaw(place));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// The outer place on the other side of the same state; inner places have none.
std::optional<NotchSlotPlace> outerMirror(NotchSlotPlace place) {
    switch (place) {
    case NotchSlotPlace::ClosedLeft: return NotchSlotPlace::ClosedRight;
    case NotchSlotPlace::ClosedRight: return NotchSlotPlace::ClosedLeft;
    case NotchSlotPlace::OpenLeft: return NotchSlotPlace::OpenRight;
    case NotchSlotPlace::OpenRight: return NotchSlotPlace::OpenLeft;
    default: return std::nullopt;
    }
}

}  // namespace

bool isLeading(NotchSlotPlace place) {
    return place == NotchSlotPlace::ClosedLeft || place == NotchSlotPlace::OpenLeft ||
           place == NotchSlotPlace::OpenLeftInner;
}

void migrateAutomaticSlotPlaces(Defaults& defaults) {
    const QString automatic = QStringLiteral("automatic");
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        const auto mirror = outerMirror(place);
        if (!mirror || storedKind(defaults, place) != automatic)
            continue;
        // Read now: an earlier place of this run may have rewritten the mirror.
        const std::optional<QString> mirrorValue = storedKind(defaults, *mirror);
        QString kind;
        if (mirrorValue == automatic) {
            kind = isLeading(place) ? QStringLiteral("primaryPercent") : QStringLiteral("agentBars");
        } else {
            for (const char* candidate : {"agentBars", "primaryPercent", "clock"}) {
                if (mirrorValue != QLatin1String(candidate)) {
                    kind = QLatin1String(candidate);
                    break;
                }
            }
        }
        SlotSettings::automatic.set(defaults, toRaw(place), true);
        SlotSettings::kind.set(defaults, toRaw(place), kind);
    }
}

}  // namespace kelto
