#pragma once

#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace kelto {

class Defaults;

// The side places' settings read and rewritten as units: the kind a place
// shows, two places swapping what they show, a place cleared (an outer open
// place takes over what its inner place held), the large flag, and a
// snapshot of the open places that the page editor puts back when an edit
// is cancelled. The settings are the only state; main thread.
namespace SlotArrangement {

// The key and its stored value, for every key that had one.
using Snapshot = QHash<QString, QVariant>;

// The open places the editor keeps and puts back, in order.
const QList<NotchSlotPlace>& places();

// The kind a place holds nothing else of: its default.
NotchSlot defaultKind(NotchSlotPlace place);
// The kind stored for the place; its default when none or an unknown one is.
NotchSlot content(NotchSlotPlace place, const Defaults& defaults);
bool isLarge(NotchSlotPlace place, const Defaults& defaults);
void set(NotchSlot kind, NotchSlotPlace place, Defaults& defaults);
// The two places exchange their kinds and their automatic flags; the large
// flags stay where they are.
void swap(NotchSlotPlace a, NotchSlotPlace b, Defaults& defaults);
// Clears the place. An outer open place whose inner place shows something
// or fills itself takes that over, and the inner place is cleared instead.
void remove(NotchSlotPlace place, Defaults& defaults);

Snapshot snapshot(const Defaults& defaults);
// Puts back the open places' keys as the snapshot has them, writing only
// those that changed and removing those it did not hold.
void restore(const Snapshot& snapshot, Defaults& defaults);

}  // namespace SlotArrangement
}  // namespace kelto
