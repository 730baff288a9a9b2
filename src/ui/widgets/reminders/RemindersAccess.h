#pragma once

#include <QString>

namespace kelto {

class NotchReminders;
struct RemindersContext;

// How the reminders views deal with the permission to read the task lists:
// while nothing was asked yet they ask; after a refusal they open the
// desktop's privacy pane for reminders. Where the desktop has no such pane
// (a calendar service that does not answer is the refusal a Linux desktop
// knows) they ask again, which looks whether the service answers now.
namespace RemindersAccess {

inline const QString paneAnchor = QStringLiteral("Privacy_Reminders");
// The identifier the to-do list application is known by.
inline const QString applicationId = QStringLiteral("com.apple.reminders");

// Whether a refusal can be answered by opening the desktop's settings.
bool hasSettingsPane();
void ask(NotchReminders& reminders, const RemindersContext& context);

}  // namespace RemindersAccess
}  // namespace kelto
