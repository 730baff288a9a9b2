#pragma once

#include <QDateTime>
#include <QString>

namespace kelto {

// One desktop notification that the mirror took, as the notch lists it.
struct MirroredNotification {
    QString id;        // the notification's identity (see NotificationMirror)
    QString app;       // the name the sending application gave itself; may be empty
    QString title;     // may be empty
    QString subtitle;  // desktop notifications carry none, so it stays empty
    QString body;      // plain text; may be empty
    QDateTime date;    // when it was taken
    // The notification stays on the desktop until dismissed, so the notch
    // lists it without announcing it.
    bool isAlert = false;
    // The desktop-file id of the sending application when it named one that
    // is installed; empty otherwise.
    QString appId;

    bool operator==(const MirroredNotification&) const = default;
};

}  // namespace kelto
