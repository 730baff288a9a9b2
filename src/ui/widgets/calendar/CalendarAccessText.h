#pragma once

#include "platform/EventStore.h"

#include <QString>

namespace kelto {

// What the calendar views say while they may not read the calendars, by the
// access status: while nothing was asked yet they offer to ask; after a
// refusal they point to the settings page where there is one; where the
// desktop has none (Linux: the calendar service asks nothing, it answers or
// not) they say that the calendar service does not answer and offer to
// check again.
namespace CalendarAccessText {

// The agenda board's line and chip.
QString boardLine(EventStore::Access access);
QString boardChip(EventStore::Access access);
// The full list's notice: title, subtitle (empty for none) and chip.
QString listTitle(EventStore::Access access);
QString listSubtitle(EventStore::Access access);
QString listChip(EventStore::Access access);

}  // namespace CalendarAccessText
}  // namespace kelto
