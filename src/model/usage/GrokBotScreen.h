#pragma once

#include "core/Clock.h"
#include "platform/AccessibleApplication.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

class GrokMenuSpacing;
class WindowFocus;
struct UsageSources;

// Reads Grok's weekly usage from the Grok Bot application's window through
// the desktop's accessibility interface: a percentage next to a "weekly
// usage" text, shown in the window or in the account menu, which is opened
// by pressing its button and closed by pressing it again. Keeps a small
// diagnostic log of what went wrong. Everything here blocks on the
// application: call it off the main thread.
namespace GrokBotScreen {

// Limits of one walk through the tree: at most walkBudget - 1 elements
// examined, and nothing below maxDepth.
inline constexpr int walkBudget = 3000;
inline constexpr int maxDepth = 40;
// The account menu is opened at most once in this many seconds (the
// spacing the program's GrokMenuSpacing keeps).
inline constexpr double menuSpacingSeconds = 600;

// The weekly used percentage, from the window or else the account menu;
// none when the application does not run, cannot be read or shows none.
std::optional<double> weeklyPercent(const UsageSources& sources);

// The first percentage in the tree below `element` (at `depth`), each
// element's own title, value and description before its children. Every
// element examined takes one from `budget`, which is shared by the whole walk.
std::optional<double> search(AccessibleApplication& application, const AccessibleElement& element, int depth,
                             int& budget);

// The first element of the same walk that passes `test`.
std::optional<AccessibleElement> element(AccessibleApplication& application, const AccessibleElement& element,
                                         int depth, int& budget,
                                         const std::function<bool(const AccessibleElement&)>& test);

// Opens the account menu, reads the percentage in it and closes the menu;
// none without doing anything while one of `processIds` owns the active
// window or when `spacing` refuses another opening yet.
std::optional<double> readThroughMenu(AccessibleApplication& application, const QList<qint64>& processIds,
                                      const WindowFocus& focus, const Clock& clock, GrokMenuSpacing& spacing);

// The element's description when it is not empty, else its title when that
// is not empty.
std::optional<QString> label(AccessibleApplication& application, const AccessibleElement& element);

// The weekly percentage in a short text that speaks of weekly usage, in
// German or English: "Wöchentliche Nutzung: 37,5 %" gives 37.5.
std::optional<double> parse(const QString& text);

// Appends a line to the diagnostic log, which keeps the newest 20.
void note(const QString& message, const Clock& clock);
QString logPath();

}  // namespace GrokBotScreen
}  // namespace kelto
