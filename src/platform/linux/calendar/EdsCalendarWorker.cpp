// The part of the calendar store that speaks to Evolution Data Server,
// built as a module of its own: the service's client libraries (about forty,
// with their network and crypto stacks) are loaded only once a calendar or
// task list is first read, not with every start of the program.
#include "platform/linux/CalendarServiceWorker.h"

#include "core/Log.h"

#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include <algorithm>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace kelto {

// The platform's category, by its name: the module does not link the
// program's libraries.
KELTO_LOG_CATEGORY(logCalendarService, "platform")

using Event = EventStore::Event;
using Task = EventStore::Task;

namespace {

// Calendars of online accounts may be slow; their cached copy is read
// rather than waiting for them to come online (-1: do not wait at all).
constexpr guint32 connectWaitSeconds = guint32(-1);

// Tasks that are not completed, whether due or not.
constexpr const char* openTasksQuery = "(not (is-completed?))";

QString text(const gchar* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

void logFailure(const char* what, GError* error) {
    if (error && !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        qCWarning(logCalendarService, "Calendar service: %s failed: %s", what, error->message);
    g_clear_error(&error);
}

QDateTime fieldsOf(const ICalTime* time, Qt::TimeSpec spec) {
    const QDate date(i_cal_time_get_year(time), i_cal_time_get_month(time), i_cal_time_get_day(time));
    const QTime clock(i_cal_time_get_hour(time), i_cal_time_get_minute(time), i_cal_time_get_second(time));
    return QDateTime(date, clock, spec);
}

// A calendar time as a point in time. Dates (all-day values) and floating
// times belong to the local day; `zone` resolves a zone the time names but
// does not carry.
std::optional<QDateTime> pointInTime(const ICalTime* time, ICalTimezone* zone = nullptr) {
    if (!time || i_cal_time_is_null_time(time))
        return std::nullopt;
    if (i_cal_time_is_date(time))
        return QDate(i_cal_time_get_year(time), i_cal_time_get_month(time), i_cal_time_get_day(time)).startOfDay();
    if (i_cal_time_is_utc(time))
        return fieldsOf(time, Qt::UTC);
    if (i_cal_time_get_tzid(time)) {
        ICalTime* utc = i_cal_time_convert_to_zone(time, i_cal_timezone_get_utc_timezone());
        const QDateTime converted = fieldsOf(utc, Qt::UTC);
        g_object_unref(utc);
        return converted;
    }
    if (zone)
        return QDateTime::fromSecsSinceEpoch(qint64(i_cal_time_as_timet_with_zone(time, zone)), Qt::UTC);
    return fieldsOf(time, Qt::LocalTime);
}

QUrl urlOf(ICalComponent* component) {
    ICalProperty* property = i_cal_component_get_first_property(component, I_CAL_URL_PROPERTY);
    if (!property)
        return {};
    const QUrl url(text(i_cal_property_get_url(property)));
    g_object_unref(property);
    return url;
}

QColor colorOf(ESource* source, const char* extension) {
    gchar* name = e_source_selectable_dup_color(E_SOURCE_SELECTABLE(e_source_get_extension(source, extension)));
    QColor color(text(name));
    g_free(name);
    // A list without a colour of its own is drawn in a neutral grey.
    return color.isValid() ? color : QColor(0x8e, 0x8e, 0x93);
}

}  // namespace

// The service's objects and the thread that owns them. Everything below
// but the constructor, `run` and the destructor runs on that thread.
class EdsCalendarWorker final : public CalendarServiceWorker {
public:
    explicit EdsCalendarWorker(std::function<void()> changed) : m_changed(std::move(changed)) {
        m_context = g_main_context_new();
        m_loop = g_main_loop_new(m_context, FALSE);
        m_cancellable = g_cancellable_new();
        m_thread = std::thread([this] { loop(); });
    }

    ~EdsCalendarWorker() override {
        // Cut short any call still waiting on the service, then stop the loop
        // from inside it (a quit before the loop runs would be lost).
        g_cancellable_cancel(m_cancellable);
        run([this] { g_main_loop_quit(m_loop); });
        m_thread.join();
        g_main_loop_unref(m_loop);
        g_main_context_unref(m_context);
        g_object_unref(m_cancellable);
    }

    EdsCalendarWorker(const EdsCalendarWorker&) = delete;
    EdsCalendarWorker& operator=(const EdsCalendarWorker&) = delete;

    void run(std::function<void()> work) override {
        g_main_context_invoke_full(
            m_context, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            new std::function<void()>(std::move(work)),
            [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    bool connectRegistry() override {
        if (m_registry)
            return true;
        GError* error = nullptr;
        m_registry = e_source_registry_new_sync(m_cancellable, &error);
        if (!m_registry) {
            logFailure("connecting to the source registry", error);
            return false;
        }
        // The registry object is made even when no registry service answers;
        // a running service always lists its built-in sources.
        GList* sources = e_source_registry_list_sources(m_registry, nullptr);
        const bool answered = sources != nullptr;
        g_list_free_full(sources, g_object_unref);
        if (!answered) {
            if (!std::exchange(m_reportedUnanswered, true))
                qCWarning(logCalendarService, "Calendar service: no source registry answers");
            g_clear_object(&m_registry);
            return false;
        }
        for (const char* signal : {"source-added", "source-removed", "source-enabled", "source-disabled"})
            g_signal_connect(m_registry, signal, G_CALLBACK(&EdsCalendarWorker::onSourcesChanged), this);
        return true;
    }

    QList<Event> events(const QDateTime& from, const QDateTime& to) override {
        QList<Event> found;
        if (!connectRegistry())
            return found;
        for (Client* calendar : clients(E_CAL_CLIENT_SOURCE_TYPE_EVENTS)) {
            InstanceSearch search{&found, calendar, from, to};
            e_cal_client_generate_instances_sync(calendar->client, time_t(from.toSecsSinceEpoch()),
                                                 time_t(to.toSecsSinceEpoch()), m_cancellable,
                                                 &EdsCalendarWorker::onInstance, &search);
        }
        return found;
    }

    QList<Task> openTasks() override {
        QList<Task> found;
        if (!connectRegistry())
            return found;
        for (Client* list : clients(E_CAL_CLIENT_SOURCE_TYPE_TASKS)) {
            GSList* components = nullptr;
            GError* error = nullptr;
            if (!e_cal_client_get_object_list_sync(list->client, openTasksQuery, &components, m_cancellable,
                                                   &error)) {
                logFailure("reading a task list", error);
                continue;
            }
            for (GSList* entry = components; entry; entry = entry->next)
                found.append(task(I_CAL_COMPONENT(entry->data), list));
            g_slist_free_full(components, g_object_unref);
        }
        return found;
    }

    bool complete(const QString& id) override {
        if (!connectRegistry())
            return false;
        const QByteArray uid = id.toUtf8();
        for (Client* list : clients(E_CAL_CLIENT_SOURCE_TYPE_TASKS)) {
            ICalComponent* component = nullptr;
            if (!e_cal_client_get_object_sync(list->client, uid.constData(), nullptr, &component, m_cancellable,
                                              nullptr))
                continue;
            GError* error = nullptr;
            const bool saved =
                e_cal_util_mark_task_complete_sync(component, time_t(-1), list->client, m_cancellable, &error) &&
                e_cal_client_modify_object_sync(list->client, component, E_CAL_OBJ_MOD_ALL,
                                                E_CAL_OPERATION_FLAG_NONE, m_cancellable, &error);
            g_object_unref(component);
            if (!saved)
                logFailure("completing a task", error);
            return saved;
        }
        return false;
    }

    bool add(const QString& title) override {
        if (!connectRegistry())
            return false;
        ESource* source = e_source_registry_ref_default_task_list(m_registry);
        if (!source)
            return false;
        Client* list = client(source, E_CAL_CLIENT_SOURCE_TYPE_TASKS);
        g_object_unref(source);
        if (!list)
            return false;
        ICalComponent* todo = i_cal_component_new_vtodo();
        i_cal_component_set_summary(todo, title.toUtf8().constData());
        ICalTime* now = i_cal_time_new_current_with_zone(i_cal_timezone_get_utc_timezone());
        i_cal_component_set_dtstamp(todo, now);
        g_object_unref(now);
        gchar* uid = nullptr;
        GError* error = nullptr;
        const bool saved = e_cal_client_create_object_sync(list->client, todo, E_CAL_OPERATION_FLAG_NONE, &uid,
                                                           m_cancellable, &error);
        g_free(uid);
        g_object_unref(todo);
        if (!saved)
            logFailure("adding a task", error);
        return saved;
    }

    void watch() override {
        if (m_watching)
            return;
        m_watching = true;
        if (!connectRegistry())
            return;
        for (ECalClientSourceType type : {E_CAL_CLIENT_SOURCE_TYPE_EVENTS, E_CAL_CLIENT_SOURCE_TYPE_TASKS})
            clients(type);
    }

private:
    // One connected calendar or task list, with its change view while watching.
    struct Client {
        EdsCalendarWorker* worker = nullptr;
        QString uid;
        ECalClient* client = nullptr;
        ECalClientView* view = nullptr;
        QColor color;
        // Whether the view has reported what there was when it started.
        bool viewComplete = false;

        Client() = default;
        Client(const Client&) = delete;
        Client& operator=(const Client&) = delete;
        ~Client() {
            if (view) {
                g_signal_handlers_disconnect_matched(view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
                e_cal_client_view_stop(view, nullptr);
                g_object_unref(view);
            }
            if (client)
                g_object_unref(client);
        }
    };

    struct InstanceSearch {
        QList<Event>* found;
        Client* calendar;
        QDateTime from;
        QDateTime to;
    };

    static const char* extensionOf(ECalClientSourceType type) {
        return type == E_CAL_CLIENT_SOURCE_TYPE_EVENTS ? E_SOURCE_EXTENSION_CALENDAR : E_SOURCE_EXTENSION_TASK_LIST;
    }

    std::map<QString, std::unique_ptr<Client>>& connected(ECalClientSourceType type) {
        return type == E_CAL_CLIENT_SOURCE_TYPE_EVENTS ? m_calendars : m_taskLists;
    }

    // The enabled sources of `type`, in the registry's order; connections to
    // sources no longer enabled are dropped.
    std::vector<Client*> clients(ECalClientSourceType type) {
        std::map<QString, std::unique_ptr<Client>>& known = connected(type);
        std::map<QString, std::unique_ptr<Client>> kept;
        std::vector<Client*> result;
        GList* sources = e_source_registry_list_enabled(m_registry, extensionOf(type));
        for (GList* entry = sources; entry; entry = entry->next) {
            Client* found = client(E_SOURCE(entry->data), type);
            if (!found)
                continue;
            kept[found->uid] = std::move(known[found->uid]);
            result.push_back(found);
        }
        g_list_free_full(sources, g_object_unref);
        known = std::move(kept);
        return result;
    }

    // The connection to `source`, made when there is none yet.
    Client* client(ESource* source, ECalClientSourceType type) {
        const QString uid = text(e_source_get_uid(source));
        std::unique_ptr<Client>& slot = connected(type)[uid];
        if (!slot) {
            GError* error = nullptr;
            EClient* connectedClient =
                e_cal_client_connect_sync(source, type, connectWaitSeconds, m_cancellable, &error);
            if (!connectedClient) {
                connected(type).erase(uid);
                logFailure("opening a calendar", error);
                return nullptr;
            }
            slot = std::make_unique<Client>();
            slot->worker = this;
            slot->uid = uid;
            slot->client = E_CAL_CLIENT(connectedClient);
            if (ICalTimezone* local = e_cal_util_get_system_timezone())
                e_cal_client_set_default_timezone(slot->client, local);
        }
        slot->color = colorOf(source, extensionOf(type));
        if (m_watching && !slot->view)
            startView(*slot);
        return slot.get();
    }

    void startView(Client& connection) {
        GError* error = nullptr;
        if (!e_cal_client_get_view_sync(connection.client, "#t", &connection.view, m_cancellable, &error)) {
            logFailure("watching a calendar", error);
            return;
        }
        // The view only tells that something changed: it need not send the
        // whole calendar first, nor more of an item than its id. Should a
        // server send the first listing anyway, only what follows its
        // "complete" is a change.
        e_cal_client_view_set_flags(connection.view, E_CAL_CLIENT_VIEW_FLAGS_NONE, nullptr);
        GSList* fields = g_slist_append(nullptr, const_cast<char*>("UID"));
        e_cal_client_view_set_fields_of_interest(connection.view, fields, nullptr);
        g_slist_free(fields);
        g_signal_connect(connection.view, "complete", G_CALLBACK(&EdsCalendarWorker::onViewComplete), &connection);
        for (const char* signal : {"objects-added", "objects-modified", "objects-removed"})
            g_signal_connect(connection.view, signal, G_CALLBACK(&EdsCalendarWorker::onObjectsChanged), &connection);
        e_cal_client_view_start(connection.view, &error);
        if (error)
            logFailure("starting to watch a calendar", error);
    }

    // Changes made while the views started went unreported: once every view
    // is complete, one report covers them.
    static void onViewComplete(ECalClientView*, const GError*, gpointer connection) {
        auto* client = static_cast<Client*>(connection);
        client->viewComplete = true;
        const auto starting = [](const auto& entry) { return entry.second->view && !entry.second->viewComplete; };
        EdsCalendarWorker* worker = client->worker;
        if (std::none_of(worker->m_calendars.begin(), worker->m_calendars.end(), starting) &&
            std::none_of(worker->m_taskLists.begin(), worker->m_taskLists.end(), starting))
            worker->m_changed();
    }

    static void onObjectsChanged(ECalClientView*, gpointer, gpointer data) {
        const auto* connection = static_cast<Client*>(data);
        if (connection->viewComplete)
            connection->worker->m_changed();
    }

    static void onSourcesChanged(ESourceRegistry*, ESource* source, gpointer self) {
        auto* worker = static_cast<EdsCalendarWorker*>(self);
        if (worker->m_watching && (e_source_has_extension(source, E_SOURCE_EXTENSION_CALENDAR) ||
                                   e_source_has_extension(source, E_SOURCE_EXTENSION_TASK_LIST)))
            worker->m_changed();
    }

    static gboolean onInstance(ICalComponent* component, ICalTime* start, ICalTime* end, gpointer data,
                               GCancellable*, GError**) {
        auto* search = static_cast<InstanceSearch*>(data);
        Event event;
        event.start = pointInTime(start).value_or(QDateTime());
        event.end = pointInTime(end).value_or(event.start);
        // Instances are asked for by whole seconds and may touch the span's
        // edges; keep those that overlap it (an instant inside it counts).
        const bool overlaps = event.start < search->to && (event.end > search->from || event.start >= search->from);
        if (!event.start.isValid() || !overlaps)
            return TRUE;
        event.id = text(i_cal_component_get_uid(component));
        if (!event.id.isEmpty() && (e_cal_util_component_is_instance(component) ||
                                    e_cal_util_component_has_recurrences(component)))
            event.id += u'#' + QString::number(event.start.toSecsSinceEpoch());
        if (const gchar* summary = i_cal_component_get_summary(component))
            event.title = QString::fromUtf8(summary);
        event.allDay = i_cal_time_is_date(start);
        event.color = search->calendar->color;
        event.url = urlOf(component);
        event.location = text(i_cal_component_get_location(component));
        event.notes = text(i_cal_component_get_description(component));
        search->found->append(event);
        return TRUE;
    }

    Task task(ICalComponent* component, Client* list) {
        Task found;
        found.id = text(i_cal_component_get_uid(component));
        found.title = text(i_cal_component_get_summary(component));
        found.due = dueOf(component, list);
        found.color = list->color;
        return found;
    }

    // The due time; a zone that the time only names is looked up in its list.
    std::optional<QDateTime> dueOf(ICalComponent* component, Client* list) {
        ICalProperty* property = i_cal_component_get_first_property(component, I_CAL_DUE_PROPERTY);
        if (!property)
            return std::nullopt;
        ICalTime* due = i_cal_property_get_due(property);
        ICalTimezone* zone = nullptr;
        if (ICalParameter* parameter = i_cal_property_get_first_parameter(property, I_CAL_TZID_PARAMETER)) {
            if (const gchar* tzid = i_cal_parameter_get_tzid(parameter))
                e_cal_client_get_timezone_sync(list->client, tzid, &zone, m_cancellable, nullptr);
            g_object_unref(parameter);
        }
        std::optional<QDateTime> result = pointInTime(due, zone);
        g_object_unref(due);
        g_object_unref(property);
        return result;
    }

    void loop() {
        g_main_context_push_thread_default(m_context);
        g_main_loop_run(m_loop);
        // The service's objects go on the thread that made them.
        m_calendars.clear();
        m_taskLists.clear();
        if (m_registry) {
            g_signal_handlers_disconnect_matched(m_registry, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
            g_object_unref(m_registry);
        }
        while (g_main_context_iteration(m_context, FALSE)) {
        }
        g_main_context_pop_thread_default(m_context);
    }

    std::function<void()> m_changed;
    GMainContext* m_context = nullptr;
    GMainLoop* m_loop = nullptr;
    GCancellable* m_cancellable = nullptr;
    std::thread m_thread;
    ESourceRegistry* m_registry = nullptr;
    std::map<QString, std::unique_ptr<Client>> m_calendars;
    std::map<QString, std::unique_ptr<Client>> m_taskLists;
    bool m_watching = false;
    bool m_reportedUnanswered = false;
};

}  // namespace kelto

extern "C" Q_DECL_EXPORT kelto::CalendarServiceWorker* keltoMakeCalendarWorker(std::function<void()> changed) {
    return new kelto::EdsCalendarWorker(std::move(changed));
}
