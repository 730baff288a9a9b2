#include "model/pages/SlotArrangement.h"

#include "core/Defaults.h"
#include "core/settings/SlotSettings.h"

namespace kelto::SlotArrangement {

namespace {

QString kindKey(NotchSlotPlace place) { return SlotSettings::kind.key(toRaw(place)); }
QString automaticKey(NotchSlotPlace place) { return SlotSettings::automatic.key(toRaw(place)); }
QString largeKey(NotchSlotPlace place) { return SlotSettings::large.key(toRaw(place)); }

std::optional<NotchSlotPlace> innerOf(NotchSlotPlace place) {
    if (place == NotchSlotPlace::OpenLeft)
        return NotchSlotPlace::OpenLeftInner;
    if (place == NotchSlotPlace::OpenRight)
        return NotchSlotPlace::OpenRightInner;
    return std::nullopt;
}

QStringList keptKeys() {
    QStringList keys;
    for (const NotchSlotPlace place : places())
        keys << kindKey(place) << automaticKey(place) << largeKey(place);
    return keys;
}

}  // namespace

const QList<NotchSlotPlace>& places() {
    static const QList<NotchSlotPlace> open{NotchSlotPlace::OpenLeft, NotchSlotPlace::OpenLeftInner,
                                            NotchSlotPlace::OpenRightInner, NotchSlotPlace::OpenRight};
    return open;
}

NotchSlot defaultKind(NotchSlotPlace place) {
    switch (place) {
    case NotchSlotPlace::ClosedLeft: return NotchSlot::PrimaryPercent;
    case NotchSlotPlace::ClosedRight: return NotchSlot::AgentBars;
    case NotchSlotPlace::OpenLeft: return NotchSlot::Clock;
    case NotchSlotPlace::OpenRight: return NotchSlot::Battery;
    case NotchSlotPlace::OpenLeftInner:
    case NotchSlotPlace::OpenRightInner: return NotchSlot::None;
    }
    return NotchSlot::None;
}

NotchSlot content(NotchSlotPlace place, const Defaults& defaults) {
    const QVariant stored = defaults.value(kindKey(place));
    const std::optional<NotchSlot> kind =
        stored.typeId() == QMetaType::QString ? fromRaw<NotchSlot>(stored.toString()) : std::nullopt;
    return kind.value_or(defaultKind(place));
}

bool isLarge(NotchSlotPlace place, const Defaults& defaults) { return defaults.boolean(largeKey(place)); }

void set(NotchSlot kind, NotchSlotPlace place, Defaults& defaults) { defaults.set(kindKey(place), toRaw(kind)); }

void swap(NotchSlotPlace a, NotchSlotPlace b, Defaults& defaults) {
    if (a == b)
        return;
    const NotchSlot kindA = content(a, defaults);
    const NotchSlot kindB = content(b, defaults);
    const bool automaticA = defaults.boolean(automaticKey(a));
    const bool automaticB = defaults.boolean(automaticKey(b));
    set(kindB, a, defaults);
    set(kindA, b, defaults);
    defaults.set(automaticKey(a), automaticB);
    defaults.set(automaticKey(b), automaticA);
}

void remove(NotchSlotPlace place, Defaults& defaults) {
    if (const std::optional<NotchSlotPlace> inner = innerOf(place)) {
        const bool innerAutomatic = defaults.boolean(automaticKey(*inner));
        if (content(*inner, defaults) != NotchSlot::None || innerAutomatic) {
            set(content(*inner, defaults), place, defaults);
            defaults.set(automaticKey(place), innerAutomatic);
            set(NotchSlot::None, *inner, defaults);
            defaults.set(automaticKey(*inner), false);
            return;
        }
    }
    set(NotchSlot::None, place, defaults);
    defaults.set(automaticKey(place), false);
}

Snapshot snapshot(const Defaults& defaults) {
    Snapshot kept;
    for (const QString& key : keptKeys()) {
        const QVariant value = defaults.value(key);
        if (value.isValid())
            kept.insert(key, value);
    }
    return kept;
}

void restore(const Snapshot& snapshot, Defaults& defaults) {
    for (const QString& key : keptKeys()) {
        const QVariant now = defaults.value(key);
        if (snapshot.contains(key)) {
            if (now != snapshot.value(key))
                defaults.set(key, snapshot.value(key));
        } else if (defaults.storedValue(key).isValid()) {
            defaults.remove(key);
        }
    }
}

}  // namespace kelto::SlotArrangement
