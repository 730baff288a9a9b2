#pragma once

#include <QString>

#include <functional>

namespace kelto {

class Workspace;

// Opens a privacy pane of the desktop's system settings by its anchor
// ("Privacy_Accessibility", "Privacy_Automation", "Privacy_Calendars",
// "Privacy_Reminders", "Privacy"), where a settings page or the first-launch
// window sends the user to grant something.
//
// A Linux desktop has no such panes to link to: accessibility through AT-SPI
// needs no grant on X11, calendars and task lists come from Evolution Data
// Server without one, there is no automation permission, and the desktops'
// settings applications take no link to a privacy page that the workspace
// (which opens only web and mail addresses for the program) could hand
// over. So no anchor names a pane here: `exists` is false and `open` opens
// nothing and returns false. A caller shows its button only where a pane
// exists and otherwise says in its own words that nothing needs granting.
namespace SystemPane {

// Whether the desktop has a pane for `anchor`.
bool exists(const QString& anchor);
// Opens the pane for `anchor` through `workspace`; false when there is none
// or the desktop refused it.
bool open(Workspace& workspace, const QString& anchor);
// A tap on "allow access": once the user has answered (`answered`), the
// pane for `anchor` opens where there is one; otherwise, or when it cannot
// be opened, `ask` asks (again).
void askOrOpen(Workspace* workspace, const QString& anchor, bool answered, const std::function<void()>& ask);

}  // namespace SystemPane
}  // namespace kelto
