#pragma once

#include "platform/EventStore.h"
#include "platform/linux/CalendarServiceWorker.h"

#include <atomic>
#include <memory>
#include <optional>

namespace kelto {

// The calendars and task lists of Evolution Data Server (the desktop's
// calendar service, which also holds online accounts' calendars), all
// enabled ones. Access is full while its source registry answers on the
// session bus (DBUS_SESSION_BUS_ADDRESS) and Restricted while it does not.
//
// The service is only ever talked to on a worker thread of our own with its
// own GLib main loop, so no call waits on it on the main thread and its
// change notices arrive even where Qt's event loop does not run GLib's.
// That worker and the service's client libraries live in a module loaded
// at the first call: a program that never shows a calendar or a task list
// neither loads nor starts them. Without the module the store answers as if
// no service were there.
class LinuxEventStore : public EventStore {
    Q_OBJECT

public:
    LinuxEventStore();
    ~LinuxEventStore() override;

    void readAccess(std::function<void(Access)> done) override;
    void requestAccess(std::function<void()> done) override;
    void fetchEvents(const QDateTime& from, const QDateTime& to, std::function<void(QList<Event>)> done) override;
    void fetchOpenTasks(std::function<void(QList<Task>)> done) override;
    void completeTask(const QString& id, std::function<void(bool)> done) override;
    void addTask(const QString& title, std::function<void(bool)> done) override;
    void watchChanges() override;

private:
    // The worker, loaded and started on first use; null when the module
    // cannot be loaded.
    CalendarServiceWorker* worker();
    // Runs `answer` on the main thread unless this store is gone by then.
    void deliver(std::function<void()> answer);
    // Called on the worker thread; many notices in a row make one signal.
    void noticeChange();

    std::optional<std::unique_ptr<CalendarServiceWorker>> m_worker;
    std::atomic<bool> m_changePending = false;
};

}  // namespace kelto
