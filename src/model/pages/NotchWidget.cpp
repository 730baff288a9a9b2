/*
 * Maps each widget kind to a one-line help text and to the name of its symbol. Both functions are
 * plain lookups without state, and they differ in what they return for a value outside the enum. A
 * new widget kind needs a case in both.
 */
#include "model/pages/NotchWidget.h"

#include "core/Localization.h"

namespace kelto {

QString help(NotchWidget widget) {
    // Without a default branch, a compiler that checks enum switches can report a widget that has
    // no help text.
    switch (widget) {
    case NotchWidget::Timer: return L("Pomodoro: Fokus und Pause");
    case NotchWidget::Music: return L("Was Spotify spielt");
    case NotchWidget::Agents: return L("Wie viel bei jedem Agenten noch übrig ist");
    case NotchWidget::Shelf: return L("Abgelegte Dateien");
    case NotchWidget::Clipboard: return L("Zuletzt Kopiertes");
    case NotchWidget::Calendar: return L("Heutige und morgige Termine");
    case NotchWidget::Weather: return L("Temperatur und Himmel");
    case NotchWidget::HighAlert: return L("Den Mac wach halten");
    case NotchWidget::Chat: return L("Letzte Chats, Projekte und direkte Fortsetzung mit Claude Code oder Codex");
    case NotchWidget::Sessions: return L("Laufende Claude- und Codex-Sitzungen");
    case NotchWidget::Notes: return L("Eine Notiz, die bleibt");
    case NotchWidget::Reminders: return L("Offene Erinnerungen abhaken");
    case NotchWidget::System: return L("Prozessor, Speicher, Festplatte");
    case NotchWidget::Controls: return L("Kontrollzentrum: Helligkeit, Ton, WLAN, Bluetooth, Dunkelmodus");
    case NotchWidget::Battery: return L("Ladestand und heutiger Akkuverlauf");
    case NotchWidget::Notifications: return L("Zuletzt empfangene Banner anderer Apps");
    }
    // A value that is no listed widget gets an empty text, so callers have nothing to show for it.
    return {};
}

SymbolName symbol(NotchWidget widget) {
    // These names are separate from the symbols in the NotchSlot table, even where the kinds share
    // a name: Timer is "timer" here and "hourglass" there, so changing one leaves the other as it
    // is.
    switch (widget) {
    case NotchWidget::Timer: return SymbolName("timer");
    case NotchWidget::Music: return SymbolName("music.note");
    case NotchWidget::Agents: return SymbolName("chart.bar.fill");
    case NotchWidget::Shelf: return SymbolName("tray.fill");
    case NotchWidget::Clipboard: return SymbolName("doc.on.clipboard.fill");
    case NotchWidget::Calendar: return SymbolName("calendar");
    case NotchWidget::Weather: return SymbolName("cloud.sun.fill");
    case NotchWidget::HighAlert: return SymbolName("cup.and.saucer.fill");
    case NotchWidget::Chat: return SymbolName("bubble.left.and.bubble.right.fill");
    case NotchWidget::Sessions: return SymbolName("rectangle.stack.fill");
    case NotchWidget::Notes: return SymbolName("square.and.pencil");
    case NotchWidget::Reminders: return SymbolName("checklist");
    case NotchWidget::System: return SymbolName("cpu");
    case NotchWidget::Controls: return SymbolName("switch.2");
    case NotchWidget::Battery: return SymbolName("battery.75percent");
    case NotchWidget::Notifications: return SymbolName("bell.badge.fill");
    }
    // Unlike help(), the fallback is a real symbol name, the same as for Timer, so the result is
    // never an empty name.
    return SymbolName("timer");
}

}  // namespace kelto
