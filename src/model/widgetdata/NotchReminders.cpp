/*
 * Keeps m_items in step with the event store through callbacks. reload() reads the access and,
 * when it is full, fetch() replaces the whole list; store changes and successful adds lead back to
 * reload(). A completed reminder is taken out directly, without waiting for a new fetch. The
 * callbacks hold a QPointer, because an answer may arrive after this object is gone.
 */
#include "model/widgetdata/NotchReminders.h"

#include "core/Text.h"
#include "model/shell/HapticFeedback.h"

#include <QPointer>

#include <algorithm>

namespace kelto {

NotchReminders::NotchReminders(EventStore& store, HapticFeedback& haptics, QObject* parent)
    : QObject(parent), m_store(store), m_haptics(haptics) {}

void NotchReminders::setAccess(EventStore::Access access) {
    // Signals even when the value is the same, and does not fetch: only reload() does that.
    m_access = access;
    Q_EMIT accessChanged();
}

void NotchReminders::reload() {
    m_store.readAccess([self = QPointer(this)](EventStore::Access access) {
        if (!self)
            return;
        self->setAccess(access);
        if (access == EventStore::Access::FullAccess)
            self->fetch();
    });
}

void NotchReminders::requestAccess() {
    m_store.requestAccess([self = QPointer(this)] {
        if (self)
            self->reload();
    });
}

void NotchReminders::fetch() {
    // The flag keeps this to one connection. The signal leads back here through reload(), so
    // connecting each time would multiply the fetches with every change.
    if (!m_watching) {
        m_watching = true;
        connect(&m_store, &EventStore::changed, this, &NotchReminders::reload);
        m_store.watchChanges();
    }
    // Fetches may overlap; only the newest one's answer is kept, so a slow
    // old answer never brings back a list that a newer one replaced.
    const quint64 generation = ++m_fetchGeneration;
    m_store.fetchOpenTasks([self = QPointer(this), generation](QList<EventStore::Task> tasks) {
        if (!self || generation != self->m_fetchGeneration)
            return;
        self->m_items = arrange(tasks);
        Q_EMIT self->itemsChanged();
    });
}

void NotchReminders::complete(const Item& item, std::function<void(bool)> done) {
    // The id is copied because `item` is a reference, perhaps into m_items, which a fetch may
    // replace before the answer comes.
    m_store.completeTask(item.id, [self = QPointer(this), id = item.id, done = std::move(done)](bool completed) {
        if (self && completed) {
            self->removeItem(id);
            self->m_haptics.give(HapticTiming::DrawCompleted);
        }
        // Called even when this object is gone, and after the removal, so the caller already sees
        // the shorter list.
        if (done)
            done(completed);
    });
}

void NotchReminders::removeItem(const QString& id) {
    const auto removed = std::remove_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.id == id; });
    // A fetch may have dropped the reminder already; then nothing changed and no signal goes out.
    if (removed == m_items.end())
        return;
    m_items.erase(removed, m_items.end());
    Q_EMIT itemsChanged();
}

void NotchReminders::add(const QString& title, std::function<void(bool)> done) {
    const QString trimmed = Text::trimBlanksAndNewlines(title);
    if (trimmed.isEmpty()) {
        // This refusal is reported before add() returns, unlike the store's answers.
        if (done)
            done(false);
        return;
    }
    m_store.addTask(trimmed, [self = QPointer(this), done = std::move(done)](bool added) {
        if (self && added)
            self->reload();
        // Does not wait for the fetch that reload() leads to, so `items` may still lack the new
        // reminder.
        if (done)
            done(added);
    });
}

QList<NotchReminders::Item> NotchReminders::arrange(const QList<EventStore::Task>& tasks) {
    QList<EventStore::Task> sorted = tasks;
    std::stable_sort(sorted.begin(), sorted.end(), [](const EventStore::Task& a, const EventStore::Task& b) {
        // With a date missing, `a` goes first only if it alone has one. Two undated tasks compare
        // as equal, which keeps the store's order.
        if (!a.due || !b.due)
            return a.due.has_value() && !b.due.has_value();
        return *a.due < *b.due;
    });
    QList<Item> items;
    // first() must not be asked for more than the list holds, hence the smaller of the two counts.
    for (const EventStore::Task& task : sorted.first(std::min<qsizetype>(sorted.size(), maximumItems)))
        items.append({task.id, task.title, task.due, task.color});
    return items;
}

}  // namespace kelto
