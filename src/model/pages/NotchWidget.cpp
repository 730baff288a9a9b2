#include "model/pages/NotchWidget.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<NotchWidget> allCases<NotchWidget>() {
    return {NotchWidget::Timer,     NotchWidget::Music,    NotchWidget::Agents,    NotchWidget::Shelf,
            NotchWidget::Clipboard, NotchWidget::Calendar, NotchWidget::Weather,   NotchWidget::HighAlert,
            NotchWidget::Chat,      NotchWidget::Sessions, NotchWidget::Notes,     NotchWidget::Reminders,
            NotchWidget::System,    NotchWidget::Controls, NotchWidget::Battery,   NotchWidget::Notifications};
}

QString toRaw(NotchWidget widget) {
    switch (widget) {
    case NotchWidget::Timer: return QStringLiteral("timer");
    case NotchWidget::Music: return QStringLiteral("music");
    case NotchWidget::Agents: return QStringLiteral("agents");
    case NotchWidget::Shelf: return QStringLiteral("shelf");
    case NotchWidget::Clipboard: return QStringLiteral("clipboard");
    case NotchWidget::Calendar: return QStringLiteral("calendar");
    case NotchWidget::Weather: return QStringLiteral("weather");
    case NotchWidget::HighAlert: return QStringLiteral("highAlert");
    case NotchWidget::Chat: return QStringLiteral("chat");
    case NotchWidget::Sessions: return QStringLiteral("sessions");
    case NotchWidget::Notes: return QStringLiteral("notes");
    case NotchWidget::Reminders: return QStringLiteral("reminders");
    case NotchWidget::System: return QStringLiteral("system");
    case NotchWidget::Controls: return QStringLiteral("controls");
    case NotchWidget::Battery: return QStringLiteral("battery");
    case NotchWidget::Notifications: return QStringLiteral("notifications");
    }
    return {};
}

template <>
std::optional<NotchWidget> fromRaw<NotchWidget>(QStringView raw) {
    for (const NotchWidget widget : allCases<NotchWidget>())
        if (toRaw(widget) == raw)
            return widget;
    return std::nullopt;
}

QString label(NotchWidget widget) {
    switch (widget) {
    case NotchWidget::Timer: return L("Timer");
    case NotchWidget::Music: return L("Musik");
    case NotchWidget::Agents: return L("Agenten");
    case NotchWidget::Shelf: return L("Ablage");
    case NotchWidget::Clipboard: return L("Kopiert");
    case NotchWidget::Calendar: return L("Kalender");
    case NotchWidget::Weather: return L("Wetter");
    case NotchWidget::HighAlert: return L("Wach");
    case NotchWidget::Chat: return L("Chats & Sitzungen");
    case NotchWidget::Sessions: return L("Sitzungen");
    case NotchWidget::Notes: return L("Notiz");
    case NotchWidget::Reminders: return L("To-do");
    case NotchWidget::System: return L("System");
    case NotchWidget::Controls: return L("Kontrolle");
    case NotchWidget::Battery: return L("Batterien");
    case NotchWidget::Notifications: return L("Mitteilungen");
    }
    return {};
}

QString help(NotchWidget widget) {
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
    return {};
}

SymbolName symbol(NotchWidget widget) {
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
    return SymbolName("timer");
}

}  // namespace kelto
