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

// Every kind, in the order the slot bar and the gallery show them, with its
// raw text (the case name), its display name and the symbol drawn for it in
// pickers and galleries.
template <>
struct RawCases<NotchSlot> {
    static constexpr RawCase<NotchSlot> table[] = {
        {NotchSlot::None, "none", QT_TRID_NOOP("Nichts"), SymbolName("circle.dashed")},
        {NotchSlot::AgentBars, "agentBars", QT_TRID_NOOP("Agenten-Balken"), SymbolName("chart.bar.fill")},
        {NotchSlot::AgentRings, "agentRings", QT_TRID_NOOP("Agenten-Ringe"), SymbolName("circle.circle")},
        {NotchSlot::PrimaryPercent, "primaryPercent", QT_TRID_NOOP("Haupt-Agent %"), SymbolName("percent")},
        {NotchSlot::PrimaryRing, "primaryRing", QT_TRID_NOOP("Haupt-Agent Ring"), SymbolName("circle.lefthalf.filled")},
        {NotchSlot::AgentReset, "agentReset", QT_TRID_NOOP("Nächster Reset"), SymbolName("arrow.clockwise")},
        {NotchSlot::Sessions, "sessions", QT_TRID_NOOP("Sitzungen"), SymbolName("rectangle.stack")},
        {NotchSlot::Chat, "chat", QT_TRID_NOOP("Chat-Status"), SymbolName("bubble.left.and.bubble.right")},
        {NotchSlot::Clock, "clock", QT_TRID_NOOP("Uhrzeit"), SymbolName("clock")},
        {NotchSlot::Date, "date", QT_TRID_NOOP("Datum"), SymbolName("calendar")},
        {NotchSlot::WeekNumber, "weekNumber", QT_TRID_NOOP("Kalenderwoche"), SymbolName("number")},
        {NotchSlot::WorldClock, "worldClock", QT_TRID_NOOP("Zweite Zeitzone"), SymbolName("globe")},
        {NotchSlot::Countdown, "countdown", QT_TRID_NOOP("Countdown"), SymbolName("flag.checkered")},
        {NotchSlot::Timer, "timer", QT_TRID_NOOP("Timer"), SymbolName("hourglass")},
        {NotchSlot::DayProgress, "dayProgress", QT_TRID_NOOP("Tagesfortschritt"), SymbolName("sun.horizon")},
        {NotchSlot::YearProgress, "yearProgress", QT_TRID_NOOP("Jahresfortschritt"), SymbolName("calendar.circle")},
        {NotchSlot::Weather, "weather", QT_TRID_NOOP("Wetter"), SymbolName("cloud.sun")},
        {NotchSlot::SunTimes, "sunTimes", QT_TRID_NOOP("Sonne auf/unter"), SymbolName("sunrise")},
        {NotchSlot::MoonPhase, "moonPhase", QT_TRID_NOOP("Mondphase"), SymbolName("moon")},
        {NotchSlot::NextEvent, "nextEvent", QT_TRID_NOOP("Nächster Termin"), SymbolName("calendar.badge.clock")},
        {NotchSlot::Reminders, "reminders", QT_TRID_NOOP("Erinnerungen"), SymbolName("checklist")},
        {NotchSlot::Bookmark, "bookmark", QT_TRID_NOOP("Lesezeichen"), SymbolName("bookmark")},
        {NotchSlot::Spotify, "spotify", QT_TRID_NOOP("Spotify"), SymbolName("music.note")},
        {NotchSlot::CustomText, "customText", QT_TRID_NOOP("Eigener Text"), SymbolName("textformat")},
        {NotchSlot::Battery, "battery", QT_TRID_NOOP("Akku"), SymbolName("battery.75percent")},
        {NotchSlot::Cpu, "cpu", QT_TRID_NOOP("CPU"), SymbolName("cpu")},
        {NotchSlot::Memory, "memory", QT_TRID_NOOP("Arbeitsspeicher"), SymbolName("memorychip")},
        {NotchSlot::Disk, "disk", QT_TRID_NOOP("Festplatte frei"), SymbolName("internaldrive")},
        {NotchSlot::Network, "network", QT_TRID_NOOP("Netzwerk-Tempo"), SymbolName("arrow.down.circle")},
        {NotchSlot::Volume, "volume", QT_TRID_NOOP("Lautstärke"), SymbolName("speaker.wave.2")},
        {NotchSlot::Uptime, "uptime", QT_TRID_NOOP("Laufzeit"), SymbolName("power")},
        {NotchSlot::InputSource, "inputSource", QT_TRID_NOOP("Tastatursprache"), SymbolName("keyboard")},
        {NotchSlot::CapsLock, "capsLock", QT_TRID_NOOP("Feststelltaste"), SymbolName("capslock")},
        {NotchSlot::Privacy, "privacy", QT_TRID_NOOP("Kamera & Mikro"), SymbolName("video")},
        {NotchSlot::Shelf, "shelf", QT_TRID_NOOP("Ablage"), SymbolName("tray.full")},
        {NotchSlot::Clipboard, "clipboard", QT_TRID_NOOP("Kopiert"), SymbolName("doc.on.clipboard")},
        {NotchSlot::HighAlert, "highAlert", QT_TRID_NOOP("Wach bleiben"), SymbolName("cup.and.saucer")},
    };
};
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
