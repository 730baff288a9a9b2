#include "platform/linux/LinuxAudioOutputs.h"

#include "core/Log.h"
#include "platform/AudioOutputSymbol.h"
#include "platform/linux/PulseSinkTransport.h"

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QMetaObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

// One read: of the default output (the server's default sink name, then
// that sink's description and properties, or its volume and mute), or of
// the recordings (the monitor sources, then the streams recording from a
// source that is none of them).
struct LinuxAudioOutputs::Job {
    enum class Kind { Output, Level, Recording, Write };

    LinuxAudioOutputs* owner;
    Kind kind = Kind::Output;
    Read done{};
    LevelRead levelDone{};
    RecordingRead recordingDone{};
    AudioOutput output{};
    std::optional<AudioLevel> level{};
    QList<uint32_t> monitors{};
    bool recording = false;
    bool started = false;
    // A write: what to set on which sink, the settings still unanswered and
    // whether every answer so far was a success.
    QByteArray device{};
    std::optional<double> volume{};
    std::optional<bool> muted{};
    Written writtenDone{};
    int unanswered = 0;
    bool sinkListed = false;
    bool written = false;
};

namespace {

// libpulse calls back only when the GLib main loop of this thread runs,
// which is so when Qt's event loop is GLib's (not with QT_NO_GLIB set).
bool mainLoopRunsGlib() {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

QHash<QString, QString> properties(const pa_proplist* list) {
    QHash<QString, QString> result;
    void* state = nullptr;
    while (const char* key = pa_proplist_iterate(list, &state)) {
        if (const char* value = pa_proplist_gets(list, key))
            result.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return result;
}

void forget(pa_operation* operation) {
    if (operation)
        pa_operation_unref(operation);
}

}  // namespace

constexpr int firstReconnectDelayMs = 1000;
constexpr int longestReconnectDelayMs = 30000;

LinuxAudioOutputs::LinuxAudioOutputs(QString server) : m_server(server.toUtf8()) {
    m_reconnectTimer.setSingleShot(true);
    QObject::connect(&m_reconnectTimer, &QTimer::timeout, &m_answers, [this] { reconnect(); });
}

LinuxAudioOutputs::~LinuxAudioOutputs() {
    disconnect();
    m_jobs.clear();
}

void LinuxAudioOutputs::readDefaultOutput(Read done) {
    enqueue(std::make_unique<Job>(Job{.owner = this, .done = std::move(done)}));
}

void LinuxAudioOutputs::readOutputLevel(LevelRead done) {
    enqueue(std::make_unique<Job>(Job{.owner = this, .kind = Job::Kind::Level, .levelDone = std::move(done)}));
}

void LinuxAudioOutputs::readRecording(RecordingRead done) {
    enqueue(
        std::make_unique<Job>(Job{.owner = this, .kind = Job::Kind::Recording, .recordingDone = std::move(done)}));
}

void LinuxAudioOutputs::writeOutputLevel(const QString& device, std::optional<double> volume,
                                         std::optional<bool> muted, Written done) {
    enqueue(std::make_unique<Job>(Job{.owner = this,
                                      .kind = Job::Kind::Write,
                                      .device = device.toUtf8(),
                                      .volume = volume,
                                      .muted = muted,
                                      .writtenDone = std::move(done)}));
}

// The sound pages of the desktops' settings, then the mixer most desktops
// without one use; started directly, never through a shell.
bool LinuxAudioOutputs::openSoundSettings() {
    const std::pair<const char*, QStringList> candidates[] = {
        {"gnome-control-center", {QStringLiteral("sound")}},
        {"systemsettings", {QStringLiteral("kcm_pulseaudio")}},
        {"pavucontrol", {}},
    };
    for (const auto& [name, arguments] : candidates) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty() && QProcess::startDetached(program, arguments))
            return true;
    }
    return false;
}

void LinuxAudioOutputs::enqueue(std::unique_ptr<Job> job) {
    if (!connectIfNeeded()) {
        m_jobs.push_back(std::move(job));
        finishRead(m_jobs.back().get());
        return;
    }
    m_jobs.push_back(std::move(job));
    if (isReady())
        startJob(m_jobs.back().get());
}

void LinuxAudioOutputs::watchingStarted() {
    if (connectIfNeeded())
        subscribeIfWatched();
    else
        scheduleReconnect();
}

void LinuxAudioOutputs::watchingStopped() {
    if (!isReady() || !m_subscribed)
        return;
    forget(pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_NULL, nullptr, nullptr));
    m_subscribed = false;
}

bool LinuxAudioOutputs::connectIfNeeded() {
    if (!m_loopChecked) {
        m_loopChecked = true;
        m_loopUsable = mainLoopRunsGlib();
        if (!m_loopUsable)
            qCWarning(logPlatform)
                << "sound output: the event loop is not GLib's, so the sound server cannot be reached";
    }
    if (!m_loopUsable)
        return false;
    if (m_context) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (PA_CONTEXT_IS_GOOD(state))
            return true;
        disconnect();  // failed before: try once more for this use
    }
    if (!m_loop)
        m_loop = pa_glib_mainloop_new(nullptr);
    m_context = pa_context_new(pa_glib_mainloop_get_api(m_loop), "Kelto");
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, &LinuxAudioOutputs::onState, this);
    pa_context_set_subscribe_callback(m_context, &LinuxAudioOutputs::onEvent, this);
    const char* server = m_server.isEmpty() ? nullptr : m_server.constData();
    // A connection refused at once may already have failed here.
    if (pa_context_connect(m_context, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
        disconnect();
        return false;
    }
    return true;
}

void LinuxAudioOutputs::disconnect() {
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_subscribed = false;
    finishAll();
    if (m_loop) {
        pa_glib_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

bool LinuxAudioOutputs::isReady() const {
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void LinuxAudioOutputs::stateChanged() {
    const pa_context_state_t state = pa_context_get_state(m_context);
    if (state == PA_CONTEXT_READY) {
        m_reconnectDelayMs = firstReconnectDelayMs;
        subscribeIfWatched();
        // Starting a job may finish it, which takes it off the list.
        QList<Job*> waiting;
        for (const std::unique_ptr<Job>& job : m_jobs) {
            if (!job->started)
                waiting.append(job.get());
        }
        for (Job* job : waiting)
            startJob(job);
        // The device may have changed while the server was away.
        if (std::exchange(m_lostWhileWatched, false))
            Q_EMIT defaultOutputChanged();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // libpulse drops the requests of a failed connection without
        // answering them.
        m_subscribed = false;
        finishAll();
        scheduleReconnect();
    }
}

void LinuxAudioOutputs::scheduleReconnect() {
    if (watcherCount() == 0 || m_reconnectTimer.isActive())
        return;
    m_lostWhileWatched = true;
    m_reconnectTimer.start(m_reconnectDelayMs);
    m_reconnectDelayMs = std::min(m_reconnectDelayMs * 2, longestReconnectDelayMs);
}

void LinuxAudioOutputs::reconnect() {
    if (watcherCount() == 0)
        return;
    if (connectIfNeeded())
        subscribeIfWatched();
    else
        scheduleReconnect();
}

void LinuxAudioOutputs::subscribeIfWatched() {
    if (m_subscribed || watcherCount() == 0 || !isReady())
        return;
    // Sink events too: plugging headphones into the built-in jack changes
    // the default sink's port, not the default sink.
    const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK);
    forget(pa_context_subscribe(m_context, mask, nullptr, nullptr));
    m_subscribed = true;
}

void LinuxAudioOutputs::startJob(Job* job) {
    job->started = true;
    pa_operation* operation = nullptr;
    if (job->kind == Job::Kind::Recording)
        operation = pa_context_get_source_info_list(m_context, &LinuxAudioOutputs::onSourceInfo, job);
    else if (job->kind == Job::Kind::Write)
        // The sink's channels first: a volume is set per channel.
        operation = pa_context_get_sink_info_by_name(m_context, job->device.constData(),
                                                     &LinuxAudioOutputs::onSinkInfo, job);
    else
        operation = pa_context_get_server_info(m_context, &LinuxAudioOutputs::onServerInfo, job);
    if (!operation) {
        finishRead(job);
        return;
    }
    forget(operation);
}

void LinuxAudioOutputs::serverInfoReceived(Job* job, const pa_server_info* info) {
    if (!info || !info->default_sink_name || !*info->default_sink_name) {
        finishRead(job);
        return;
    }
    job->output.id = QString::fromUtf8(info->default_sink_name);
    job->output.symbol = audioOutputSymbol({}, AudioTransport::Other);
    pa_operation* operation =
        pa_context_get_sink_info_by_name(m_context, info->default_sink_name, &LinuxAudioOutputs::onSinkInfo, job);
    if (!operation) {
        if (job->kind == Job::Kind::Output)
            finish(job, job->output);
        else
            finishRead(job);
        return;
    }
    forget(operation);
}

void LinuxAudioOutputs::sinkInfoReceived(Job* job, const pa_sink_info* info, int eol) {
    if (job->kind == Job::Kind::Write) {
        sinkListedForWrite(job, info, eol);
        return;
    }
    if (info && job->kind == Job::Kind::Level) {
        // Boosted above its normal level the device still reads as full.
        const double volume = double(pa_cvolume_avg(&info->volume)) / double(PA_VOLUME_NORM);
        job->level = AudioLevel{.volume = std::clamp(volume, 0.0, 1.0),
                                .muted = info->mute != 0,
                                .device = QString::fromUtf8(info->name ? info->name : "")};
    } else if (info) {
        const QString description = QString::fromUtf8(info->description ? info->description : "");
        const QString name = QString::fromUtf8(info->name ? info->name : "");
        const QString port = info->active_port && info->active_port->name
                                 ? QString::fromUtf8(info->active_port->name) : QString();
        job->output.name = description.isEmpty() ? name : description;
        // On a sink with several ports (speakers and headphone jack) the
        // port in use is the device people think of.
        if (info->n_ports > 1 && !port.isEmpty()) {
            job->output.id = name + u'#' + port;
            if (info->active_port->description && *info->active_port->description)
                job->output.name = QString::fromUtf8(info->active_port->description);
        }
        job->output.symbol = audioOutputSymbol(*job->output.name,
                                               pulseSinkTransport(name, properties(info->proplist), port));
    }
    // The end of the list, or an error such as the sink having gone away
    // since the server named it: the name then stays unknown.
    if (eol == 0)
        return;
    if (job->kind == Job::Kind::Level)
        finishRead(job);
    else
        finish(job, job->output);
}

void LinuxAudioOutputs::sinkListedForWrite(Job* job, const pa_sink_info* info, int eol) {
    if (info) {
        job->written = true;
        if (job->volume) {
            pa_cvolume volume = info->volume;
            const double level = std::clamp(*job->volume, 0.0, 1.0);
            pa_cvolume_set(&volume, volume.channels, pa_volume_t(std::lround(level * double(PA_VOLUME_NORM))));
            startSetting(job, pa_context_set_sink_volume_by_name(m_context, job->device.constData(), &volume,
                                                                 &LinuxAudioOutputs::onWritten, job));
        }
        if (job->muted)
            startSetting(job, pa_context_set_sink_mute_by_name(m_context, job->device.constData(), *job->muted ? 1 : 0,
                                                               &LinuxAudioOutputs::onWritten, job));
    }
    if (eol == 0)
        return;
    job->sinkListed = true;
    if (job->unanswered == 0)
        finishRead(job);
}

void LinuxAudioOutputs::startSetting(Job* job, pa_operation* operation) {
    if (!operation) {
        job->written = false;
        return;
    }
    ++job->unanswered;
    forget(operation);
}

void LinuxAudioOutputs::settingAnswered(Job* job, bool success) {
    job->written = job->written && success;
    if (--job->unanswered == 0 && job->sinkListed)
        finishRead(job);
}

void LinuxAudioOutputs::sourceInfoReceived(Job* job, const pa_source_info* info, int eol) {
    if (info && info->monitor_of_sink != PA_INVALID_INDEX)
        job->monitors.append(info->index);
    if (eol < 0) {
        finishRead(job);
    } else if (eol > 0) {
        pa_operation* operation =
            pa_context_get_source_output_info_list(m_context, &LinuxAudioOutputs::onSourceOutputInfo, job);
        if (!operation)
            finishRead(job);
        forget(operation);
    }
}

// A stream recording from an output's monitor (a level meter, a screen
// recorder taking the sound) uses no microphone; nor does a paused one.
void LinuxAudioOutputs::sourceOutputInfoReceived(Job* job, const pa_source_output_info* info, int eol) {
    if (info && !info->corked && !job->monitors.contains(info->source))
        job->recording = true;
    if (eol < 0)
        job->recording = false;
    if (eol != 0)
        finishRead(job);
}

void LinuxAudioOutputs::finish(Job* job, const std::optional<AudioOutput>& output) {
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        if (it->get() == job) {
            deliver(std::move((*it)->done), output);
            m_jobs.erase(it);
            return;
        }
    }
}

// Ends a read with what it has found so far: a level read its level (none
// before the sink answered), a recording read whether it saw a recording,
// an output read nothing (a found output goes through finish()).
void LinuxAudioOutputs::finishRead(Job* job) {
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        if (it->get() != job)
            continue;
        if (job->kind == Job::Kind::Output)
            deliver(std::move(job->done), std::nullopt);
        else if (job->kind == Job::Kind::Level && job->levelDone)
            QMetaObject::invokeMethod(
                &m_answers, [done = std::move(job->levelDone), level = job->level] { done(level); },
                Qt::QueuedConnection);
        else if (job->kind == Job::Kind::Write && job->writtenDone)
            QMetaObject::invokeMethod(
                &m_answers, [done = std::move(job->writtenDone), written = job->written] { done(written); },
                Qt::QueuedConnection);
        else if (job->kind == Job::Kind::Recording && job->recordingDone)
            QMetaObject::invokeMethod(
                &m_answers, [done = std::move(job->recordingDone), recording = job->recording] { done(recording); },
                Qt::QueuedConnection);
        m_jobs.erase(it);
        return;
    }
}

void LinuxAudioOutputs::finishAll() {
    while (!m_jobs.empty()) {
        m_jobs.front()->level.reset();
        m_jobs.front()->recording = false;
        m_jobs.front()->written = false;
        finishRead(m_jobs.front().get());
    }
}

void LinuxAudioOutputs::deliver(Read done, const std::optional<AudioOutput>& output) {
    if (!done)
        return;
    QMetaObject::invokeMethod(
        &m_answers, [done = std::move(done), output] { done(output); }, Qt::QueuedConnection);
}

void LinuxAudioOutputs::onState(pa_context*, void* self) {
    static_cast<LinuxAudioOutputs*>(self)->stateChanged();
}

// Events the server sent before the last watcher left are not reported.
void LinuxAudioOutputs::onEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* self) {
    auto* outputs = static_cast<LinuxAudioOutputs*>(self);
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if ((facility == PA_SUBSCRIPTION_EVENT_SERVER || facility == PA_SUBSCRIPTION_EVENT_SINK) &&
        outputs->watcherCount() > 0)
        Q_EMIT outputs->defaultOutputChanged();
}

void LinuxAudioOutputs::onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->sourceInfoReceived(read, info, eol);
}

void LinuxAudioOutputs::onSourceOutputInfo(pa_context*, const pa_source_output_info* info, int eol, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->sourceOutputInfoReceived(read, info, eol);
}

void LinuxAudioOutputs::onServerInfo(pa_context*, const pa_server_info* info, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->serverInfoReceived(read, info);
}

void LinuxAudioOutputs::onWritten(pa_context*, int success, void* job) {
    auto* write = static_cast<Job*>(job);
    write->owner->settingAnswered(write, success != 0);
}

void LinuxAudioOutputs::onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->sinkInfoReceived(read, info, eol);
}

}  // namespace kelto
