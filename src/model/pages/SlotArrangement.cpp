/*
 * Reads and rewrites the settings of the places around the notch through the setting families,
 * each addressed by the raw text of a place. Reads fill in the default kind, so swap and remove
 * work with what a place really shows and write that back explicitly. snapshot and restore walk
 * the same families and open places, which keeps the two in step.
 */
#include "model/pages/SlotArrangement.h"

#include "core/Defaults.h"
#include "core/settings/SlotSettings.h"

namespace kelto::SlotArrangement {

namespace {

bool isAutomatic(NotchSlotPlace place, const Defaults& defaults) {
    return SlotSettings::automatic.value(defaults, toRaw(place));
}

void setAutomatic(NotchSlotPlace place, bool automatic, Defaults& defaults) {
    SlotSettings::automatic.set(defaults, toRaw(place), automatic);
}

// Only the two outer open places have an inner one; closed and inner places give none and are
// simply cleared by remove.
std::optional<NotchSlotPlace> innerOf(NotchSlotPlace place) {
    if (place == NotchSlotPlace::OpenLeft)
        return NotchSlotPlace::OpenLeftInner;
    if (place == NotchSlotPlace::OpenRight)
        return NotchSlotPlace::OpenRightInner;
    return std::nullopt;
}

// The settings of each open place: its kind, whether it fills itself, and
// whether it is large.
const SettingFamilyKey* const keptFamilies[] = {&SlotSettings::kind, &SlotSettings::automatic, &SlotSettings::large};

}  // namespace

const QList<NotchSlotPlace>& places() {
    // The closed places are absent, so a snapshot does not cover them.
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
    const std::optional<QString> stored = SlotSettings::kind.value(defaults, toRaw(place));
    // Unknown text is treated like a missing entry and leads to the default kind.
    const std::optional<NotchSlot> kind = stored ? fromRaw<NotchSlot>(*stored) : std::nullopt;
    return kind.value_or(defaultKind(place));
}

bool isLarge(NotchSlotPlace place, const Defaults& defaults) {
    return SlotSettings::large.value(defaults, toRaw(place));
}

// Writes the kind alone; a caller that also wants the automatic flag changed must set it
// separately.
void set(NotchSlot kind, NotchSlotPlace place, Defaults& defaults) {
    SlotSettings::kind.set(defaults, toRaw(place), toRaw(kind));
}

void swap(NotchSlotPlace a, NotchSlotPlace b, Defaults& defaults) {
    if (a == b)
        return;
    // All four values are read before the first write, or the second place would get back its own.
    // Defaults become stored values: swapping unset OpenLeft and OpenRight stores Battery on the
    // left and Clock on the right.
    const NotchSlot kindA = content(a, defaults);
    const NotchSlot kindB = content(b, defaults);
    const bool automaticA = isAutomatic(a, defaults);
    const bool automaticB = isAutomatic(b, defaults);
    set(kindB, a, defaults);
    set(kindA, b, defaults);
    setAutomatic(a, automaticB, defaults);
    setAutomatic(b, automaticA, defaults);
}

void remove(NotchSlotPlace place, Defaults& defaults) {
    if (const std::optional<NotchSlotPlace> inner = innerOf(place)) {
        const bool innerAutomatic = isAutomatic(*inner, defaults);
        // An inner place that fills itself counts as used even when its kind is None. Its kind
        // must be copied outwards before it is cleared.
        if (content(*inner, defaults) != NotchSlot::None || innerAutomatic) {
            set(content(*inner, defaults), place, defaults);
            setAutomatic(place, innerAutomatic, defaults);
            set(NotchSlot::None, *inner, defaults);
            setAutomatic(*inner, false, defaults);
            return;
        }
    }
    set(NotchSlot::None, place, defaults);
    // None is stored rather than the entry removed, since a missing entry would bring back the
    // default, such as Clock for OpenLeft.
    setAutomatic(place, false, defaults);
}

Snapshot snapshot(const Defaults& defaults) {
    Snapshot kept;
    for (const SettingFamilyKey* family : keptFamilies) {
        for (const NotchSlotPlace place : places()) {
            const QVariant value = family->form(defaults, toRaw(place));
            // Entries use the full key of family and place, so one map holds all families. Keys
            // without a valid value are left out, which restore reads as a sign to remove them.
            if (value.isValid())
                kept.insert(family->key(toRaw(place)), value);
        }
    }
    return kept;
}

void restore(const Snapshot& snapshot, Defaults& defaults) {
    for (const SettingFamilyKey* family : keptFamilies) {
        for (const NotchSlotPlace place : places()) {
            const QString member = toRaw(place);
            const QString key = family->key(member);
            if (snapshot.contains(key)) {
                if (family->form(defaults, member) != snapshot.value(key))
                    family->restoreForm(defaults, member, snapshot.value(key));
            } else if (family->storedForm(defaults, member).isValid()) {
                // The snapshot had no such key, so a value stored since then is taken away.
                family->remove(defaults, member);
            }
        }
    }
}

}  // namespace kelto::SlotArrangement
