#pragma once

#include "platform/EventStore.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace kelto {

// Calendars and task lists held in memory. Answers come on the next turn of
// the event loop, or, while held, only when the test releases them (in any
// order, to show answers that overtake each other).
class FakeEventStore : public EventStore {
    Q_OBJECT

public:
    void readAccess(std::function<void(Access)> done) override;
    void requestAccess(std::function<void()> done) override;
    void fetchEvents(const QDateTime& from, const QDateTime& to, std::function<void(QList<Event>)> done) override;
    void fetchOpenTasks(std::function<void(QList<Task>)> done) override;
    void completeTask(const QString& id, std::function<void(bool)> done) override;
    void addTask(const QString& title, std::function<void(bool)> done) override;
    void watchChanges() override { ++m_watchCalls; }

    void setAccess(Access access) { m_access = access; }
    // What a request for access turns the access into.
    void setAccessAfterRequest(Access access) { m_accessAfterRequest = access; }
    void setEvents(QList<Event> events) { m_events = std::move(events); }
    void setTasks(QList<Task> tasks) { m_tasks = std::move(tasks); }
    void setHasDefaultTaskList(bool has) { m_hasDefaultTaskList = has; }
    void setSavesFail(bool fail) { m_savesFail = fail; }
    // Removes a task as another program would, without telling anyone.
    void removeTaskElsewhere(const QString& id);

    // Holds answers back until `release`.
    void setHeld(bool held) { m_held = held; }
    int heldCount() const { return int(m_heldAnswers.size()); }
    void release(int index);

    const QList<Task>& tasks() const { return m_tasks; }
    QList<std::pair<QDateTime, QDateTime>> eventQueries() const { return m_eventQueries; }
    int watchCalls() const { return m_watchCalls; }
    int accessRequests() const { return m_accessRequests; }
    int taskFetches() const { return m_taskFetches; }

private:
    void answer(std::function<void()> answer);

    Access m_access = Access::FullAccess;
    Access m_accessAfterRequest = Access::FullAccess;
    QList<Event> m_events;
    QList<Task> m_tasks;
    bool m_hasDefaultTaskList = true;
    bool m_savesFail = false;
    bool m_held = false;
    QList<std::function<void()>> m_heldAnswers;
    QList<std::pair<QDateTime, QDateTime>> m_eventQueries;
    int m_watchCalls = 0;
    int m_accessRequests = 0;
    int m_taskFetches = 0;
    int m_addedCount = 0;
};

}  // namespace kelto
