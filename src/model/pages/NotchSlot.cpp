/*
 * Describes the slot kinds, sorts them into gallery groups and handles the ones a user may bar.
 * The functions share no state and depend only on their argument and the RawCases table:
 * blockedSlots() turns stored raw texts into kinds, while group() works from a kind's position in
 * the table. Reordering that table therefore moves kinds between groups.
 */
#include "model/pages/NotchSlot.h"

#include "core/Localization.h"

namespace kelto {

std::set<NotchSlot> blockedSlots(QStringView commaList) {
    // The set removes repeats and iterates in enum order: "timer,sessions,timer" gives Sessions,
    // then Timer. Kinds outside blockableSlots() are accepted as well, so "clock" yields Clock.
    std::set<NotchSlot> blocked;
    for (const QStringView piece : commaList.split(u',', Qt::SkipEmptyParts)) {
        if (const std::optional<NotchSlot> slot = fromRaw<NotchSlot>(piece))
            blocked.insert(*slot);
    }
    return blocked;
}

QString detail(NotchSlot slot) {
    // There is no default branch, so a compiler that checks enum switches can point out a kind
    // without a text.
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
    // Reached only by a value that is no listed kind; the caller then gets an empty text.
    return {};
}

NotchSlotGroup group(NotchSlot slot) {
    constexpr int perGroup = 8;
    // Integer division forms the groups: Chat at 7 gives 0, Clock at 8 gives 1, Weather at 16
    // gives 2 and Battery at 24 gives 3. A kind inserted in the middle pushes the last one of each
    // following block into the next group, so new kinds fit without side effects only at the end.
    const int position = int(allCases<NotchSlot>().indexOf(slot));
    switch (position / perGroup) {
    case 0: return NotchSlotGroup::Agents;
    case 1: return NotchSlotGroup::Time;
    case 2: return NotchSlotGroup::Day;
    default: return NotchSlotGroup::Mac;
    }
}

QList<NotchSlot> blockableSlots() {
    // This order is its own, not that of the enum, where Sessions comes before Timer.
    return {NotchSlot::Timer, NotchSlot::Sessions, NotchSlot::Spotify, NotchSlot::HighAlert};
}

}  // namespace kelto
