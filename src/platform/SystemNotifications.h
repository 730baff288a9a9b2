#pragma once

#include "platform/PlatformService.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// One notification that the program posts to the desktop.
struct SystemNotification {
    QString identifier;  // the program's own name for it
    QString title;
    QString subtitle;
    QString body;
    bool sound = false;  // the desktop's sound for a new message
    QString thread;      // notifications with the same thread belong together
    // Handed back unchanged when the user clicks the notification.
    QHash<QString, QString> userInfo;

    bool operator==(const SystemNotification&) const = default;
};

// Posts notifications to the desktop's notification server and reports when
// the user clicks one. Nothing here waits for the server: results arrive on
// the main thread through the callbacks.
class SystemNotifications : public PlatformService {
    Q_OBJECT

public:

    // Posts `notification`; `done` gets the server's id for it, or none when
    // the server refused it or did not answer.
    virtual void post(const SystemNotification& notification,
                      std::function<void(std::optional<quint32> id)> done = {}) = 0;

    // Whether the program may post: true when a notification server answers,
    // false when none does.
    virtual void readPermission(std::function<void(bool allowed)> done) = 0;
    // Asks the user for permission where the desktop asks at all; `done`
    // runs once the answer is in (granted or not).
    virtual void requestPermission(std::function<void()> done) = 0;

Q_SIGNALS:
    // The user clicked a posted notification; `userInfo` is its own.
    void activated(const QHash<QString, QString>& userInfo);
};

}  // namespace kelto
