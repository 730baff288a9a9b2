#pragma once

namespace kelto {

class AgentTaskTracker;
class NotificationMirror;

// What the notifications page shows and switches: the tasks' notifications
// and their permission, and the mirror of other programs' notifications.
// Both must outlive the page.
struct NotificationsSettingsContext {
    AgentTaskTracker& tasks;
    NotificationMirror& mirror;
};

}  // namespace kelto
