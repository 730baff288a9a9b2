#include "model/pages/NotchSlotPlace.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/SlotSettings.h"

namespace kelto {

namespace {

constexpr NotchSlotPlace everyPlace[] = {NotchSlotPlace::ClosedLeft,    NotchSlotPlace::ClosedRight,
                                         NotchSlotPlace::OpenLeft,      NotchSlotPlace::OpenRight,
                                         NotchSlotPlace::OpenLeftInner, NotchSlotPlace::OpenRightInner};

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

template <>
QList<NotchSlotPlace> allCases<NotchSlotPlace>() {
    return QList<NotchSlotPlace>(std::begin(everyPlace), std::end(everyPlace));
}

QString toRaw(NotchSlotPlace place) {
    switch (place) {
    case NotchSlotPlace::ClosedLeft: return QStringLiteral("closedLeft");
    case NotchSlotPlace::ClosedRight: return QStringLiteral("closedRight");
    case NotchSlotPlace::OpenLeft: return QStringLiteral("openLeft");
    case NotchSlotPlace::OpenRight: return QStringLiteral("openRight");
    case NotchSlotPlace::OpenLeftInner: return QStringLiteral("openLeftInner");
    case NotchSlotPlace::OpenRightInner: return QStringLiteral("openRightInner");
    }
    return {};
}

template <>
std::optional<NotchSlotPlace> fromRaw<NotchSlotPlace>(QStringView raw) {
    for (const NotchSlotPlace place : everyPlace) {
        if (raw == toRaw(place))
            return place;
    }
    return std::nullopt;
}

QString label(NotchSlotPlace place) {
    switch (place) {
    case NotchSlotPlace::ClosedLeft: return L("Links");
    case NotchSlotPlace::ClosedRight: return L("Rechts");
    case NotchSlotPlace::OpenLeft: return L("Links außen");
    case NotchSlotPlace::OpenRight: return L("Rechts außen");
    case NotchSlotPlace::OpenLeftInner: return L("Links innen");
    case NotchSlotPlace::OpenRightInner: return L("Rechts innen");
    }
    return {};
}

bool isLeading(NotchSlotPlace place) {
    return place == NotchSlotPlace::ClosedLeft || place == NotchSlotPlace::OpenLeft ||
           place == NotchSlotPlace::OpenLeftInner;
}

void migrateAutomaticSlotPlaces(Defaults& defaults) {
    const QString automatic = QStringLiteral("automatic");
    for (const NotchSlotPlace place : everyPlace) {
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
