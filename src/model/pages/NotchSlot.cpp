#include "model/pages/NotchSlot.h"

#include "core/Localization.h"

#include <iterator>

namespace kelto {

namespace {

struct SlotNames {
    NotchSlot slot;
    const char* raw;
    const char* symbol;
};

// In case order; the raw text is the case name.
constexpr SlotNames slotNames[] = {
    {NotchSlot::None, "none", "circle.dashed"},
    {NotchSlot::AgentBars, "agentBars", "chart.bar.fill"},
    {NotchSlot::AgentRings, "agentRings", "circle.circle"},
    {NotchSlot::PrimaryPercent, "primaryPercent", "percent"},
    {NotchSlot::PrimaryRing, "primaryRing", "circle.lefthalf.filled"},
    {NotchSlot::AgentReset, "agentReset", "arrow.clockwise"},
    {NotchSlot::Sessions, "sessions", "rectangle.stack"},
    {NotchSlot::Chat, "chat", "bubble.left.and.bubble.right"},
    {NotchSlot::Clock, "clock", "clock"},
    {NotchSlot::Date, "date", "calendar"},
    {NotchSlot::WeekNumber, "weekNumber", "number"},
    {NotchSlot::WorldClock, "worldClock", "globe"},
    {NotchSlot::Countdown, "countdown", "flag.checkered"},
    {NotchSlot::Timer, "timer", "hourglass"},
    {NotchSlot::DayProgress, "dayProgress", "sun.horizon"},
    {NotchSlot::YearProgress, "yearProgress", "calendar.circle"},
    {NotchSlot::Weather, "weather", "cloud.sun"},
    {NotchSlot::SunTimes, "sunTimes", "sunrise"},
    {NotchSlot::MoonPhase, "moonPhase", "moon"},
    {NotchSlot::NextEvent, "nextEvent", "calendar.badge.clock"},
    {NotchSlot::Reminders, "reminders", "checklist"},
    {NotchSlot::Bookmark, "bookmark", "bookmark"},
    {NotchSlot::Spotify, "spotify", "music.note"},
    {NotchSlot::CustomText, "customText", "textformat"},
    {NotchSlot::Battery, "battery", "battery.75percent"},
    {NotchSlot::Cpu, "cpu", "cpu"},
    {NotchSlot::Memory, "memory", "memorychip"},
    {NotchSlot::Disk, "disk", "internaldrive"},
    {NotchSlot::Network, "network", "arrow.down.circle"},
    {NotchSlot::Volume, "volume", "speaker.wave.2"},
    {NotchSlot::Uptime, "uptime", "power"},
    {NotchSlot::InputSource, "inputSource", "keyboard"},
    {NotchSlot::CapsLock, "capsLock", "capslock"},
    {NotchSlot::Privacy, "privacy", "video"},
    {NotchSlot::Shelf, "shelf", "tray.full"},
    {NotchSlot::Clipboard, "clipboard", "doc.on.clipboard"},
    {NotchSlot::HighAlert, "highAlert", "cup.and.saucer"},
};

const SlotNames& namesOf(NotchSlot slot) {
    for (const SlotNames& names : slotNames) {
        if (names.slot == slot)
            return names;
    }
    return slotNames[0];
}

}  // namespace

template <>
QList<NotchSlot> allCases<NotchSlot>() {
    QList<NotchSlot> cases;
    cases.reserve(qsizetype(std::size(slotNames)));
    for (const SlotNames& names : slotNames)
        cases.append(names.slot);
    return cases;
}

QString toRaw(NotchSlot slot) { return QLatin1String(namesOf(slot).raw); }

template <>
std::optional<NotchSlot> fromRaw<NotchSlot>(QStringView raw) {
    for (const SlotNames& names : slotNames) {
        if (raw == QLatin1String(names.raw))
            return names.slot;
    }
    return std::nullopt;
}

QString symbol(NotchSlot slot) { return QLatin1String(namesOf(slot).symbol); }

QString label(NotchSlot slot) {
    switch (slot) {
    case NotchSlot::None: return L("Nichts");
    case NotchSlot::AgentBars: return L("Agenten-Balken");
    case NotchSlot::AgentRings: return L("Agenten-Ringe");
    case NotchSlot::PrimaryPercent: return L("Haupt-Agent %");
    case NotchSlot::PrimaryRing: return L("Haupt-Agent Ring");
    case NotchSlot::AgentReset: return L("Nächster Reset");
    case NotchSlot::Sessions: return L("Sitzungen");
    case NotchSlot::Chat: return L("Chat-Status");
    case NotchSlot::Clock: return L("Uhrzeit");
    case NotchSlot::Date: return L("Datum");
    case NotchSlot::WeekNumber: return L("Kalenderwoche");
    case NotchSlot::WorldClock: return L("Zweite Zeitzone");
    case NotchSlot::Countdown: return L("Countdown");
    case NotchSlot::Timer: return L("Timer");
    case NotchSlot::DayProgress: return L("Tagesfortschritt");
    case NotchSlot::YearProgress: return L("Jahresfortschritt");
    case NotchSlot::Weather: return L("Wetter");
    case NotchSlot::SunTimes: return L("Sonne auf/unter");
    case NotchSlot::MoonPhase: return L("Mondphase");
    case NotchSlot::NextEvent: return L("Nächster Termin");
    case NotchSlot::Reminders: return L("Erinnerungen");
    case NotchSlot::Bookmark: return L("Lesezeichen");
    case NotchSlot::Spotify: return L("Spotify");
    case NotchSlot::CustomText: return L("Eigener Text");
    case NotchSlot::Battery: return L("Akku");
    case NotchSlot::Cpu: return L("CPU");
    case NotchSlot::Memory: return L("Arbeitsspeicher");
    case NotchSlot::Disk: return L("Festplatte frei");
    case NotchSlot::Network: return L("Netzwerk-Tempo");
    case NotchSlot::Volume: return L("Lautstärke");
    case NotchSlot::Uptime: return L("Laufzeit");
    case NotchSlot::InputSource: return L("Tastatursprache");
    case NotchSlot::CapsLock: return L("Feststelltaste");
    case NotchSlot::Privacy: return L("Kamera & Mikro");
    case NotchSlot::Shelf: return L("Ablage");
    case NotchSlot::Clipboard: return L("Kopiert");
    case NotchSlot::HighAlert: return L("Wach bleiben");
    }
    return {};
}

std::set<NotchSlot> blockedSlots(QStringView commaList) {
    std::set<NotchSlot> blocked;
    for (const QStringView piece : commaList.split(u',', Qt::SkipEmptyParts)) {
        if (const std::optional<NotchSlot> slot = fromRaw<NotchSlot>(piece))
            blocked.insert(*slot);
    }
    return blocked;
}

QString detail(NotchSlot slot) {
    switch (slot) {
    case NotchSlot::None: return L("Leer lassen");
    case NotchSlot::AgentBars: return L("Jeder Agent als Balken in seiner Farbe");
    case NotchSlot::AgentRings: return L("Jeder Agent als Ring");
    case NotchSlot::PrimaryPercent: return L("Limit des Haupt-Agenten");
    case NotchSlot::PrimaryRing: return L("Haupt-Agent als Ring");
    case NotchSlot::AgentReset: return L("Wann das knappste Limit zurückgesetzt wird");
    case NotchSlot::Sessions: return L("Arbeitende Sitzungen, grün wenn fertig");
    case NotchSlot::Chat: return L("Punkt, solange ein Gespräch läuft");
    case NotchSlot::Clock: return L("Stunden und Minuten");
    case NotchSlot::Date: return L("Wochentag und Tag");
    case NotchSlot::WeekNumber: return L("ISO-Kalenderwoche");
    case NotchSlot::WorldClock: return L("Uhrzeit anderswo");
    case NotchSlot::Countdown: return L("Tage bis zu einem Datum");
    case NotchSlot::Timer: return L("Fokus-Timer, solange er läuft");
    case NotchSlot::DayProgress: return L("Wie viel vom Tag vorbei ist");
    case NotchSlot::YearProgress: return L("Wie viel vom Jahr vorbei ist");
    case NotchSlot::Weather: return L("Temperatur und Himmel");
    case NotchSlot::SunTimes: return L("Nächster Sonnenauf- oder -untergang");
    case NotchSlot::MoonPhase: return L("Heutige Mondphase");
    case NotchSlot::NextEvent: return L("Minuten bis zum Termin");
    case NotchSlot::Reminders: return L("Offene Erinnerungen");
    case NotchSlot::Bookmark: return L("Eine Website, ein Klick");
    case NotchSlot::Spotify: return L("Cover, solange Musik läuft");
    case NotchSlot::CustomText: return L("Ein Wort, ein Emoji");
    case NotchSlot::Battery: return L("Ladestand, rot unter 20 %");
    case NotchSlot::Cpu: return L("Prozessorlast");
    case NotchSlot::Memory: return L("Belegter Arbeitsspeicher");
    case NotchSlot::Disk: return L("Freier Platz");
    case NotchSlot::Network: return L("Download pro Sekunde");
    case NotchSlot::Volume: return L("Lautstärke der Ausgabe");
    case NotchSlot::Uptime: return L("Seit dem letzten Neustart");
    case NotchSlot::InputSource: return L("DE, EN …");
    case NotchSlot::CapsLock: return L("Leuchtet, wenn eingerastet");
    case NotchSlot::Privacy: return L("Grün/orange, wenn benutzt");
    case NotchSlot::Shelf: return L("Anzahl abgelegter Dateien");
    case NotchSlot::Clipboard: return L("Anzahl kopierter Einträge");
    case NotchSlot::HighAlert: return L("Tasse im Ring, solange der Mac wach gehalten wird");
    }
    return {};
}

NotchSlotGroup group(NotchSlot slot) {
    constexpr int perGroup = 8;
    const int position = int(allCases<NotchSlot>().indexOf(slot));
    switch (position / perGroup) {
    case 0: return NotchSlotGroup::Agents;
    case 1: return NotchSlotGroup::Time;
    case 2: return NotchSlotGroup::Day;
    default: return NotchSlotGroup::Mac;
    }
}

QList<NotchSlot> blockableSlots() {
    return {NotchSlot::Timer, NotchSlot::Sessions, NotchSlot::Spotify, NotchSlot::HighAlert};
}

}  // namespace kelto
