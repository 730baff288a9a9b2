/*
 * Keeps a sorted and shortened event list in m_all and announces when it changes. reload() reads
 * the access, load() fetches from the store, arrange() shapes the answer and publish() keeps it;
 * requestAccess() and the store's change signal both lead back to reload(). The answers arrive
 * through callbacks that hold a QPointer, so one that comes after this object is gone does
 * nothing.
 */
#include "model/widgetdata/NotchCalendar.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/widgetdata/MeetingLink.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace kelto {

namespace {

// The start of the day `days` after `now`'s day, in local time; `now` when
// that day has no start (the calendar cannot name it).
QDateTime dayStart(const QDateTime& now, int days) {
    // Counts calendar days instead of adding 86,400 seconds, because a day on which the clocks
    // change is shorter or longer. At 15:40, two days on means midnight at the end of tomorrow.
    const QDateTime start = now.toLocalTime().date().addDays(days).startOfDay();
    return start.isValid() ? start : now;
}

QColor opaque(double red, double green, double blue) {
    return QColor::fromRgbF(float(red), float(green), float(blue), 1.0f);
}

// Only a missing title gets the substitute text; an empty one stays empty.
NotchCalendar::Event toEvent(const EventStore::Event& found) {
    return {
        found.id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : found.id,
        found.title ? *found.title : L("Ohne Titel"),
        found.start,
        found.end,
        found.allDay,
        found.color,
        MeetingLink::find(found.url, found.location, found.notes),
    };
}

}  // namespace

NotchCalendar::NotchCalendar(EventStore& store, const Clock& clock, bool fixture, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock), m_fixture(fixture) {}

QList<NotchCalendar::Event> NotchCalendar::events() const {
    const QDate today = m_clock.now().toLocalTime().date();
    QList<Event> shown;
    for (const Event& event : m_all) {
        // At 23:50 tomorrow's all-day event is left out; at 00:10 it appears without a reload.
        if (!event.allDay || event.start.toLocalTime().date() == today)
            shown.append(event);
    }
    return shown;
}

// Signals even when the status is unchanged, so a slot on accessChanged() must not call reload(),
// which ends up here again.
void NotchCalendar::setAccess(EventStore::Access access) {
    m_access = access;
    Q_EMIT accessChanged();
}

void NotchCalendar::reload() {
    if (m_fixture)
        publish(sampleEvents(m_clock.now()));
    m_store.readAccess([self = QPointer(this)](EventStore::Access access) {
        if (!self)
            return;
        self->setAccess(access);
        if (!self->m_fixture && access == EventStore::Access::FullAccess)
            self->load();
    });
}

void NotchCalendar::requestAccess() {
    m_store.requestAccess([self = QPointer(this)] {
        if (self)
            self->reload();
    });
}

void NotchCalendar::load() {
    // Connected once only; a second connection would make each change reload twice.
    if (!m_watching) {
        m_watching = true;
        connect(&m_store, &EventStore::changed, this, &NotchCalendar::reload);
        m_store.watchChanges();
    }
    // Loads may overlap; only the newest one's answer is kept, so a slow
    // old answer never replaces a newer list.
    const quint64 generation = ++m_loadGeneration;
    // One moment serves both the fetch and arrange(), so an answer arriving after midnight is
    // still grouped by the day it was asked for.
    const QDateTime now = m_clock.now();
    m_store.fetchEvents(now, dayStart(now, 2), [self = QPointer(this), generation, now](QList<EventStore::Event> found) {
        if (self && generation == self->m_loadGeneration)
            self->publish(arrange(found, now));
    });
}

void NotchCalendar::publish(const QList<Event>& loaded) {
    if (loaded == m_all)
        return;
    m_all = loaded;
    Q_EMIT allChanged();
}

QList<NotchCalendar::Event> NotchCalendar::arrange(const QList<EventStore::Event>& found, const QDateTime& now) {
    QList<EventStore::Event> sorted = found;
    // Stable, so events with the same start keep the store's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const EventStore::Event& a, const EventStore::Event& b) { return a.start < b.start; });
    const QDateTime tomorrow = dayStart(now, 1);
    QList<Event> today;
    QList<Event> nextDay;
    for (const EventStore::Event& event : sorted) {
        // An event running since yesterday counts as today's; one starting at midnight tomorrow is
        // tomorrow's.
        QList<Event>& group = event.start < tomorrow ? today : nextDay;
        // The earliest are kept because the list is already sorted: 15 events today and 3 tomorrow
        // give 12 + 3.
        if (group.size() < eventsPerDay)
            group.append(toEvent(event));
    }
    return today + nextDay;
}

// These skip arrange(), so they are written in display order. On a 24-hour day, 115,200 seconds is
// 08:00 tomorrow and 126,000 is 11:00.
QList<NotchCalendar::Event> NotchCalendar::sampleEvents(const QDateTime& now) {
    const QDateTime start = dayStart(now, 0);
    const QColor pink = opaque(0.93, 0.3, 0.7);
    return {
        {QStringLiteral("f1"), QStringLiteral("Festa dei nonni"), start, start.addSecs(86'400), true, pink, {}},
        {QStringLiteral("f2"), QStringLiteral("Tag der Deutschen Einheit"), start.addSecs(86'400),
         start.addSecs(172'800), true, opaque(0.3, 0.6, 0.55), {}},
        {QStringLiteral("f3"), QStringLiteral("NextBike"), start.addSecs(115'200), start.addSecs(144'000), false,
         opaque(0.86, 0.76, 0.38), {}},
        {QStringLiteral("f4"), QStringLiteral("Haus des Meeres"), start.addSecs(126'000), start.addSecs(133'200),
         false, pink, {}},
    };
}

}  // namespace kelto
