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
QList<NotchWidget> allCases<NotchWidget>();
QString toRaw(NotchWidget widget);
// None for a text that is not exactly a case's raw text (letter case counts).
template <>
std::optional<NotchWidget> fromRaw<NotchWidget>(QStringView raw);
QString label(NotchWidget widget);
// One line telling what the widget shows.
QString help(NotchWidget widget);
SymbolName symbol(NotchWidget widget);

inline size_t qHash(NotchWidget widget, size_t seed = 0) noexcept { return ::qHash(int(widget), seed); }

}  // namespace kelto
