/*
 * Works out each result and applies its changes at the time of the request, then hands the
 * callback to answer(), which queues it on the event loop or holds it. An answer released late
 * therefore carries the state as it was when asked for.
 */
#include "platform/fake/FakeEventStore.h"

#include <QMetaObject>

#include <algorithm>

namespace kelto {

void FakeEventStore::answer(std::function<void()> answer) {
    // Checked once per answer: ending the hold does not send the answers already held, which still
    // need release().
    if (m_held) {
        m_heldAnswers.append(std::move(answer));
        return;
    }
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void FakeEventStore::release(int index) {
    // `index` must be below heldCount(). Later answers move down, so after release(0) the former
    // answer 1 is answer 0.
    std::function<void()> held = m_heldAnswers.takeAt(index);
    held();
}

void FakeEventStore::readAccess(std::function<void(Access)> done) {
    const Access access = m_access;
    answer([done = std::move(done), access] { done(access); });
}

void FakeEventStore::requestAccess(std::function<void()> done) {
    ++m_accessRequests;
    m_access = m_accessAfterRequest;
    answer(std::move(done));
}

void FakeEventStore::fetchEvents(const QDateTime& from, const QDateTime& to,
                                 std::function<void(QList<Event>)> done) {
    m_eventQueries.append({from, to});
    QList<Event> found;
    for (const Event& event : m_events) {
        // Both bounds are exclusive: for a range from 10:00, an event that ends at 10:00 is left
        // out and one that ends at 10:01 is found.
        if (event.end > from && event.start < to)
            found.append(event);
    }
    answer([done = std::move(done), found] { done(found); });
}

void FakeEventStore::fetchOpenTasks(std::function<void(QList<Task>)> done) {
    ++m_taskFetches;
    answer([done = std::move(done), tasks = m_tasks] { done(tasks); });
}

void FakeEventStore::completeTask(const QString& id, std::function<void(bool)> done) {
    const auto found = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const Task& task) { return task.id == id; });
    const bool completed = found != m_tasks.end() && !m_savesFail;
    if (completed)
        m_tasks.erase(found);
    answer([done = std::move(done), completed] { done(completed); });
}

void FakeEventStore::addTask(const QString& title, std::function<void(bool)> done) {
    const bool added = m_hasDefaultTaskList && !m_savesFail;
    // The counter moves only on success, so the first task added gets the id added-1 even after
    // failed attempts.
    if (added)
        m_tasks.append({QStringLiteral("added-%1").arg(++m_addedCount), title, std::nullopt, QColor(Qt::blue)});
    answer([done = std::move(done), added] { done(added); });
}

void FakeEventStore::removeTaskElsewhere(const QString& id) {
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(), [&](const Task& task) { return task.id == id; }),
                  m_tasks.end());
}

}  // namespace kelto
