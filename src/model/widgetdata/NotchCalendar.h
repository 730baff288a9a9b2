#pragma once

#include "platform/EventStore.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace kelto {

class Clock;

// The user's calendar events for the rest of today and for tomorrow, with
// their video-meeting links, for the calendar widget, the next-event slot and
// the onboarding. It keeps the calendar access status, reloads by itself after
// every change in the calendars once it has loaded with full access, and can
// show four built-in sample events instead (KELTO_CALENDAR_FIXTURE).
// Main thread only; the calendar service is read in the background.
class NotchCalendar : public QObject {
    Q_OBJECT

public:
    struct Event {
        QString id;
        QString title;
        QDateTime start;
        QDateTime end;
        bool allDay = false;
        QColor color;
        std::optional<QUrl> link;

        bool operator==(const Event&) const = default;
    };

    // At most this many events of today and as many of tomorrow are kept.
    static constexpr int eventsPerDay = 12;

    // Nothing is loaded until `reload`. `store` and `clock` must outlive it.
    NotchCalendar(EventStore& store, const Clock& clock, bool fixture, QObject* parent = nullptr);

    // Whether the sample events stand in for the calendars.
    bool isFixture() const { return m_fixture; }

    // The loaded events: today's (those still going on) by start, then
    // tomorrow's by start, at most 12 of each.
    const QList<Event>& all() const { return m_all; }
    // `all` without the all-day events that do not start today, judged
    // when read, so a new day shows its own all-day events.
    QList<Event> events() const;

    EventStore::Access access() const { return m_access; }
    // The onboarding writes the status it read itself.
    void setAccess(EventStore::Access access);

    // Re-reads the access and, with full access, loads the events; returns
    // at once. With the fixture, shows the sample events instead.
    void reload();
    // Asks for full access, then reloads whatever the answer.
    void requestAccess();

    // The four sample events, around the start of `now`'s day.
    static QList<Event> sampleEvents(const QDateTime& now);
    // The loaded list from the store's answer: store events overlapping now
    // to the end of tomorrow, sorted, grouped by day and cut.
    static QList<Event> arrange(const QList<EventStore::Event>& found, const QDateTime& now);

Q_SIGNALS:
    void allChanged();
    void accessChanged();

private:
    void load();
    void publish(const QList<Event>& loaded);

    EventStore& m_store;
    const Clock& m_clock;
    const bool m_fixture;
    QList<Event> m_all;
    EventStore::Access m_access = EventStore::Access::NotDetermined;
    bool m_watching = false;
    quint64 m_loadGeneration = 0;
};

}  // namespace kelto
