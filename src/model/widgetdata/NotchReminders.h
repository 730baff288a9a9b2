#pragma once

#include "platform/EventStore.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

class HapticFeedback;

// The user's open reminders (the tasks of every task list that are not
// completed): at most 30, by due date with undated ones last. It follows
// changes made anywhere once it has loaded with full access, and lets a
// widget tick a reminder off or add one. Nothing is stored by the program.
// Main thread only; the task lists are read and written in the background.
class NotchReminders : public QObject {
    Q_OBJECT

public:
    struct Item {
        QString id;
        QString title;
        std::optional<QDateTime> due;
        QColor color;

        bool operator==(const Item&) const = default;
    };

    static constexpr int maximumItems = 30;

    // `store` and `haptics` must outlive it.
    NotchReminders(EventStore& store, HapticFeedback& haptics, QObject* parent = nullptr);

    const QList<Item>& items() const { return m_items; }
    EventStore::Access access() const { return m_access; }
    // The onboarding writes the status it read itself.
    void setAccess(EventStore::Access access);

    // Re-reads the access and, with full access, fetches the open reminders.
    void reload();
    // Asks for full access, then reloads whatever the answer.
    void requestAccess();

    // Marks `item` done and takes it out of `items`; `done` gets false (and
    // `items` stays) when the reminder is gone or cannot be saved. The task
    // list answers later, so the answer comes through `done`.
    void complete(const Item& item, std::function<void(bool)> done = {});
    // Adds a reminder titled `title` without the white space around it to
    // the default list, then reloads; `done` gets false when the title is
    // empty, there is no default list or saving failed.
    void add(const QString& title, std::function<void(bool)> done = {});

    // The shown list from the store's open tasks: a stable sort by due date
    // (undated last, in the store's order), cut to 30.
    static QList<Item> arrange(const QList<EventStore::Task>& tasks);

Q_SIGNALS:
    void itemsChanged();
    void accessChanged();

private:
    void fetch();
    void removeItem(const QString& id);

    EventStore& m_store;
    HapticFeedback& m_haptics;
    QList<Item> m_items;
    EventStore::Access m_access = EventStore::Access::NotDetermined;
    bool m_watching = false;
    quint64 m_fetchGeneration = 0;
};

}  // namespace kelto
