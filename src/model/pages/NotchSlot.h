#pragma once

#include "core/RawEnum.h"
#include "model/pages/NotchSlotGroup.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <set>

namespace kelto {

// The kinds of small live reading a side place beside the notch can show.
// The raw text is the case name and is the stored form everywhere (the
// per-place settings and the comma list of barred kinds).
enum class NotchSlot {
    None,
    AgentBars,
    AgentRings,
    PrimaryPercent,
    PrimaryRing,
    AgentReset,
    Sessions,
    Chat,
    Clock,
    Date,
    WeekNumber,
    WorldClock,
    Countdown,
    Timer,
    DayProgress,
    YearProgress,
    Weather,
    SunTimes,
    MoonPhase,
    NextEvent,
    Reminders,
    Bookmark,
    Spotify,
    CustomText,
    Battery,
    Cpu,
    Memory,
    Disk,
    Network,
    Volume,
    Uptime,
    InputSource,
    CapsLock,
    Privacy,
    Shelf,
    Clipboard,
    HighAlert,
};

// Every kind, in the order the slot bar and the gallery show them.
template <>
QList<NotchSlot> allCases<NotchSlot>();
QString toRaw(NotchSlot slot);
// Exact, case-sensitive match of a raw text; none for any other text.
template <>
std::optional<NotchSlot> fromRaw<NotchSlot>(QStringView raw);
// The display name in the interface language.
QString label(NotchSlot slot);
// The symbol name drawn for the kind in pickers and galleries.
QString symbol(NotchSlot slot);
// A line on what the kind shows, in the interface language.
QString detail(NotchSlot slot);
// The gallery group of a kind: by its place in allCases(), the first eight
// show the agents, the next eight the time, the next eight the day and the
// world, the rest the computer.
NotchSlotGroup group(NotchSlot slot);
// The kinds that take a place over on their own while their activity runs,
// and that the user may therefore bar from automatic places, in this order.
QList<NotchSlot> blockableSlots();

// The kinds named by a comma list such as the one stored under
// "notchSlotBlocked". Pieces are matched as they are, blanks included, so
// "timer, sessions" names only the timer; empty pieces and texts that name
// no kind are skipped.
std::set<NotchSlot> blockedSlots(QStringView commaList);

}  // namespace kelto
