#pragma once

#include "platform/PlatformService.h"

#include <QString>


namespace kelto {

// One desktop notification that another program sent, as it was sent: the
// texts are the sender's own, the body possibly with the desktop's light
// markup.
struct ObservedNotification {
    QString appName;       // the name the sender gave itself; may be empty
    QString summary;       // the one-line title
    QString body;          // may be empty
    QString appIcon;       // an icon name or file URI, as the sender gave it
    QString desktopEntry;  // the sender's desktop-file id (without ".desktop"); empty when not given
    // The sender asked for a notification that stays until it is dismissed.
    bool critical = false;

    bool operator==(const ObservedNotification&) const = default;
};

// Watches the notifications that programs send to the desktop's notification
// server. Every notification of another program is reported, never the
// program's own. Nothing here waits: the answer to `start` and every
// notification arrive later on the main thread.
class NotificationMonitor : public PlatformService {
    Q_OBJECT

public:
    // How a start ended.
    enum class Status {
        Watching,    // notifications are reported from now on
        Refused,     // the desktop does not allow this program to watch
        NoBus,       // there is no session bus to watch
        Failed,      // watching could not be set up for another reason
    };

    // Stops an earlier watch and starts a new one.
    virtual void start() = 0;
    // Stops watching; nothing of an earlier start is reported afterwards.
    virtual void stop() = 0;

Q_SIGNALS:
    // Once per start: how it ended.
    void started(kelto::NotificationMonitor::Status status);
    // A notification of another program, while watching.
    void observed(const kelto::ObservedNotification& notification);
};

}  // namespace kelto
