#pragma once

#include "platform/PlatformService.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace kelto {

// The user's calendars and task lists, all enabled ones together.
//
// Nothing here waits on the calendar service: every request returns at once
// and its `done` runs later on the main thread (never inside the call). When
// the service cannot be reached, reads give empty lists and writes fail.
class EventStore : public PlatformService {
    Q_OBJECT

public:
    // Whether the program may read the calendars. The values and their order
    // are the ones the views know: a store that cannot be reached at all is
    // Restricted (nothing the user can grant here changes it).
    enum class Access { NotDetermined = 0, Restricted = 1, Denied = 2, FullAccess = 3, WriteOnly = 4 };
    Q_ENUM(Access)

    // One occurrence of an event (a repeating event gives one per occurrence).
    struct Event {
        QString id;                    // may be empty when the store has none
        std::optional<QString> title;  // absent when the event has no title at all
        QDateTime start;
        QDateTime end;
        bool allDay = false;
        QColor color;  // of the event's calendar
        QUrl url;      // the event's own link; empty when it has none
        QString location;
        QString notes;

        bool operator==(const Event&) const = default;
    };

    // One task that is not completed.
    struct Task {
        QString id;
        QString title;
        std::optional<QDateTime> due;
        QColor color;  // of the task's list

        bool operator==(const Task&) const = default;
    };

    explicit EventStore(QObject* parent = nullptr) : PlatformService(parent) {}
    ~EventStore() override = default;

    virtual void readAccess(std::function<void(Access)> done) = 0;
    // Asks for full access where the platform asks at all; `done` runs once
    // the answer is in, whatever it was.
    virtual void requestAccess(std::function<void()> done) = 0;

    // The occurrences that overlap [from, to), in the store's order.
    virtual void fetchEvents(const QDateTime& from, const QDateTime& to,
                             std::function<void(QList<Event>)> done) = 0;
    // Every task not yet completed, dated or not, in the store's order.
    virtual void fetchOpenTasks(std::function<void(QList<Task>)> done) = 0;

    // Marks the task completed; false when it is gone or cannot be saved.
    virtual void completeTask(const QString& id, std::function<void(bool)> done) = 0;
    // Adds a task with only a title to the default task list; false when
    // there is no such list or it cannot be saved.
    virtual void addTask(const QString& title, std::function<void(bool)> done) = 0;

    // Starts watching the calendars and task lists: from then on `changed`
    // is emitted after each change made anywhere. Further calls do nothing.
    virtual void watchChanges() = 0;

Q_SIGNALS:
    void changed();
};

}  // namespace kelto
