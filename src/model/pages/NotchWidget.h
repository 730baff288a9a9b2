#pragma once

#include "core/RawEnum.h"
#include "core/Symbols.h"

#include "model/pages/WidgetSize.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The kinds of widget a page of the open card can hold. Pages store a kind by
// its raw text, the case name; each kind is on at most one page.
enum class NotchWidget {
    Timer,          // "timer"
    Music,          // "music"
    Agents,         // "agents"
    Shelf,          // "shelf"
    Clipboard,      // "clipboard"
    Calendar,       // "calendar"
    Weather,        // "weather"
    HighAlert,      // "highAlert": keeps the computer awake
    Chat,           // "chat"
    Sessions,       // "sessions"
    Notes,          // "notes"
    Reminders,      // "reminders"
    System,         // "system"
    Controls,       // "controls"
    Battery,        // "battery"
    Notifications,  // "notifications"
};

// The kinds in the order the widget picker offers them.
template <>
struct RawCases<NotchWidget> {
    static constexpr RawCase<NotchWidget> table[] = {
        {NotchWidget::Timer, "timer", QT_TRID_NOOP("Timer")},
        {NotchWidget::Music, "music", QT_TRID_NOOP("Musik")},
        {NotchWidget::Agents, "agents", QT_TRID_NOOP("Agenten")},
        {NotchWidget::Shelf, "shelf", QT_TRID_NOOP("Ablage")},
        {NotchWidget::Clipboard, "clipboard", QT_TRID_NOOP("Kopiert")},
        {NotchWidget::Calendar, "calendar", QT_TRID_NOOP("Kalender")},
        {NotchWidget::Weather, "weather", QT_TRID_NOOP("Wetter")},
        {NotchWidget::HighAlert, "highAlert", QT_TRID_NOOP("Wach")},
        {NotchWidget::Chat, "chat", QT_TRID_NOOP("Chats & Sitzungen")},
        {NotchWidget::Sessions, "sessions", QT_TRID_NOOP("Sitzungen")},
        {NotchWidget::Notes, "notes", QT_TRID_NOOP("Notiz")},
        {NotchWidget::Reminders, "reminders", QT_TRID_NOOP("To-do")},
        {NotchWidget::System, "system", QT_TRID_NOOP("System")},
        {NotchWidget::Controls, "controls", QT_TRID_NOOP("Kontrolle")},
        {NotchWidget::Battery, "battery", QT_TRID_NOOP("Batterien")},
        {NotchWidget::Notifications, "notifications", QT_TRID_NOOP("Mitteilungen")},
    };
};

// One line telling what the widget shows.
QString help(NotchWidget widget);
SymbolName symbol(NotchWidget widget);

inline size_t qHash(NotchWidget widget, size_t seed = 0) noexcept { return ::qHash(int(widget), seed); }

}  // namespace kelto
