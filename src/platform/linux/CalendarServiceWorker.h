#pragma once

#include "platform/EventStore.h"

#include <functional>

namespace kelto {

// The calendar service's client, on a thread of its own with its own GLib
// main loop. It lives in a module that is loaded on first use (see
// LinuxEventStore); everything but the constructor, run() and the
// destructor runs on its thread, through run().
class CalendarServiceWorker {
public:
    virtual ~CalendarServiceWorker() = default;

    // Queues `work` onto the worker's thread.
    virtual void run(std::function<void()> work) = 0;

    // Whether the service's source registry answers.
    virtual bool connectRegistry() = 0;
    virtual QList<EventStore::Event> events(const QDateTime& from, const QDateTime& to) = 0;
    virtual QList<EventStore::Task> openTasks() = 0;
    virtual bool complete(const QString& id) = 0;
    virtual bool add(const QString& title) = 0;
    // From now on the `changed` function the worker was made with is called
    // (on the worker's thread) after each change.
    virtual void watch() = 0;
};

// The module's one entry point.
using MakeCalendarServiceWorker = CalendarServiceWorker* (*)(std::function<void()> changed);
inline constexpr const char* makeCalendarServiceWorkerSymbol = "keltoMakeCalendarWorker";

}  // namespace kelto
