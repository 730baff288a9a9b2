#pragma once

#include "model/alerts/MirroredNotification.h"
#include "platform/NotificationMonitor.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>

namespace kelto {

class AlertCenter;
class AppDirectory;
class Clock;
class Defaults;

// The optional mirror of the desktop's notifications. While the setting
// "notchMirrorNotifications" is on, every notification another program sends
// to the desktop is taken into a list of the 30 newest and announced as a
// notch alert; one that stays on the desktop until dismissed is only listed.
// The desktop still shows its own banner: it cannot be moved away from here.
// Nothing is stored: the list lives as long as the process. Main thread only.
class NotificationMirror : public QObject {
    Q_OBJECT

public:
    // Where mirroring stands.
    enum class State {
        Off,                   // switched off
        NeedsAccess,           // the desktop does not allow watching its notifications
        NoNotificationCenter,  // there is no session bus to watch
        Failed,                // watching could not be set up
        Listening,             // notifications are taken as they are sent
    };
    Q_ENUM(State)

    // `apps` may be null: senders are then never known as installed
    // applications. `items` are sorted newest first and cut to the 30 newest.
    NotificationMirror(Defaults& defaults, Clock& clock, AlertCenter& alerts, NotificationMonitor& monitor,
                       AppDirectory* apps, QList<MirroredNotification> items = {}, QObject* parent = nullptr);
    ~NotificationMirror() override;

    // The name the developer log writes for `state`: "off", "needsAccess",
    // "noNotificationCenter", "failed" or "listening".
    static QString stateName(State state);

    // The identity of a notification: the same application, title and body
    // within the same ten seconds is the same notification.
    static QString identity(const QString& app, const QString& title, const QString& body, const QDateTime& now);

    State state() const { return m_state; }
    // Newest first, at most 30.
    const QList<MirroredNotification>& items() const { return m_items; }
    // The list and the widget remove items by writing the whole list.
    void setItems(QList<MirroredNotification> items);

    // Starts mirroring when "notchMirrorNotifications" is on; otherwise stops
    // it and the state becomes Off.
    void apply();
    // The icon of the application that sent `item`, `pixels` square; a null
    // image when the sender is not a known application.
    QImage appIcon(const MirroredNotification& item, int pixels) const;
    // Opens the application that sent `item` when it is known.
    void open(const MirroredNotification& item);
    // Opens the item with this id; nothing when none has it.
    void open(const QString& id);

Q_SIGNALS:
    void stateChanged(kelto::NotificationMirror::State state);
    void itemsChanged();

private:
    void start();
    void stop();
    void setState(State state);
    void onStarted(NotificationMonitor::Status status);
    void take(const ObservedNotification& notification);
    MirroredNotification itemFor(const ObservedNotification& notification) const;
    bool remember(const QString& id);
    void announce(const MirroredNotification& item);
    bool switchedOn() const;

    Defaults& m_defaults;
    Clock& m_clock;
    AlertCenter& m_alerts;
    NotificationMonitor& m_monitor;
    AppDirectory* m_apps;
    State m_state = State::Off;
    QList<MirroredNotification> m_items;
    // Ids already taken, oldest first, at most 200: a notification seen
    // again is not mirrored again, even after it left the list.
    QStringList m_seen;
};

}  // namespace kelto
