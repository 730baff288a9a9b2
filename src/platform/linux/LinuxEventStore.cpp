/*
 * Passes each calendar or task request to a worker thread and brings its answer back through this
 * object's event loop. Requests follow one path: get the worker, queue a job on it, then post the
 * result with deliver(). Without a worker a fallback answer takes the same queued way, so a
 * callback never runs inside the call that asked for it. Change notices come back by that route
 * too, merged by an atomic flag.
 */
#include "platform/linux/LinuxEventStore.h"

#include "platform/linux/LinuxModules.h"

#include <QMetaObject>

namespace kelto {

LinuxEventStore::LinuxEventStore() = default;

LinuxEventStore::~LinuxEventStore() {
    // Stopped first: no answer is posted to this store once it is gone.
    m_worker.reset();
}

CalendarServiceWorker* LinuxEventStore::worker() {
    // The optional tells "not tried yet" from "tried and failed": a failed load is stored as a
    // null pointer, so later calls return null without trying again.
    if (!m_worker) {
        const auto make = LinuxModules::entry<MakeCalendarServiceWorker>(u"calendar", makeCalendarServiceWorkerSymbol);
        m_worker = make ? std::unique_ptr<CalendarServiceWorker>(make([this] { noticeChange(); })) : nullptr;
    }
    return m_worker->get();
}

void LinuxEventStore::deliver(std::function<void()> answer) {
    // This object is the context of the queued call, so Qt drops an answer still waiting when the
    // store is destroyed.
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void LinuxEventStore::noticeChange() {
    // Only the notice that turns the flag from false to true posts a signal: three notices before
    // the event loop runs give one changed().
    if (m_changePending.exchange(true))
        return;
    deliver([this] {
        // Cleared before the signal, so that a change arriving while listeners are reading posts
        // another one instead of being lost.
        m_changePending = false;
        Q_EMIT changed();
    });
}

void LinuxEventStore::readAccess(std::function<void(Access)> done) {
    CalendarServiceWorker* worker = this->worker();
    if (!worker)
        return deliver([done = std::move(done)] { done(Access::Restricted); });
    // The job is mutable so that the callback can be moved on into the answer; in a const lambda
    // the move would be a copy.
    worker->run([this, worker, done = std::move(done)]() mutable {
        const Access access = worker->connectRegistry() ? Access::FullAccess : Access::Restricted;
        deliver([done = std::move(done), access] { done(access); });
    });
}

void LinuxEventStore::requestAccess(std::function<void()> done) {
    // The calendar service asks no permission: it is there or it is not.
    readAccess([done = std::move(done)](Access) { done(); });
}

void LinuxEventStore::fetchEvents(const QDateTime& from, const QDateTime& to, std::function<void(QList<Event>)> done) {
    CalendarServiceWorker* worker = this->worker();
    if (!worker)
        return deliver([done = std::move(done)] { done({}); });
    // The dates are captured by value, since the caller's references may be gone when the job
    // runs.
    worker->run([this, worker, from, to, done = std::move(done)]() mutable {
        QList<Event> found = worker->events(from, to);
        deliver([done = std::move(done), found = std::move(found)] { done(found); });
    });
}

void LinuxEventStore::fetchOpenTasks(std::function<void(QList<Task>)> done) {
    CalendarServiceWorker* worker = this->worker();
    if (!worker)
        return deliver([done = std::move(done)] { done({}); });
    worker->run([this, worker, done = std::move(done)]() mutable {
        QList<Task> found = worker->openTasks();
        deliver([done = std::move(done), found = std::move(found)] { done(found); });
    });
}

void LinuxEventStore::completeTask(const QString& id, std::function<void(bool)> done) {
    CalendarServiceWorker* worker = this->worker();
    if (!worker)
        return deliver([done = std::move(done)] { done(false); });
    worker->run([this, worker, id, done = std::move(done)]() mutable {
        const bool completed = worker->complete(id);
        deliver([done = std::move(done), completed] { done(completed); });
    });
}

void LinuxEventStore::addTask(const QString& title, std::function<void(bool)> done) {
    CalendarServiceWorker* worker = this->worker();
    if (!worker)
        return deliver([done = std::move(done)] { done(false); });
    worker->run([this, worker, title, done = std::move(done)]() mutable {
        const bool added = worker->add(title);
        deliver([done = std::move(done), added] { done(added); });
    });
}

void LinuxEventStore::watchChanges() {
    if (CalendarServiceWorker* worker = this->worker())
        worker->run([worker] { worker->watch(); });
}

}  // namespace kelto
