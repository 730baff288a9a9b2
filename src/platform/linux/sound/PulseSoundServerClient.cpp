// The sound server's client, built as a module of its own: libpulse and the
// libraries it brings are loaded when sound is first asked about, not with
// every start of the program.
#include "platform/linux/SoundServerClient.h"

#include "core/Log.h"
#include "platform/AudioOutputSymbol.h"
#include "platform/linux/PulseSinkTransport.h"

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/def.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <memory>
#include <utility>

namespace kelto {

// The platform's category, by its name: the module does not link the
// program's libraries.
KELTO_LOG_CATEGORY(logSoundServer, "platform")

// The default output device of the sound server (PulseAudio, or PipeWire's
// PulseAudio server) through libpulse, for LinuxAudioOutputs. libpulse runs on
// the main thread's GLib main loop, which Qt's event loop drives, so every
// answer comes on the main thread and nothing waits for the server. The
// connection is made on first use and made again on a later use after it
// failed; while someone watches, a lost server is looked for again (after 1 s,
// doubling up to 30 s) and the watchers are told once it is back. No server
// means "no device". The server is never started on the program's behalf.
class PulseSoundServerClient : public SoundServerClient {
public:
    // `server` as libpulse takes it ("unix:/run/…/native"); empty for the
    // user's usual server.
    PulseSoundServerClient(QByteArray server, std::function<void()> changed);
    ~PulseSoundServerClient() override;

    PulseSoundServerClient(const PulseSoundServerClient&) = delete;
    PulseSoundServerClient& operator=(const PulseSoundServerClient&) = delete;

    void readDefaultOutput(AudioOutputs::Read done) override;
    void readOutputLevel(AudioOutputs::LevelRead done) override;
    void readRecording(AudioOutputs::RecordingRead done) override;
    void writeOutputLevel(const QString& device, std::optional<double> volume, std::optional<bool> muted,
                          AudioOutputs::Written done) override;
    void setWatched(bool watched) override;

private:
    struct Job;

    void watchingStarted();
    void watchingStopped();

    bool connectIfNeeded();
    void disconnect();
    bool isReady() const;
    void stateChanged();
    void subscribeIfWatched();
    void scheduleReconnect();
    void reconnect();

    void startJob(Job* job);
    void serverInfoReceived(Job* job, const pa_server_info* info);
    void sinkInfoReceived(Job* job, const pa_sink_info* info, int eol);
    void sinkListedForWrite(Job* job, const pa_sink_info* info, int eol);
    void startSetting(Job* job, pa_operation* operation);
    void settingAnswered(Job* job, bool success);
    void sourceInfoReceived(Job* job, const pa_source_info* info, int eol);
    void sourceOutputInfoReceived(Job* job, const pa_source_output_info* info, int eol);
    void finish(Job* job, const std::optional<AudioOutput>& output);
    void finishRead(Job* job);
    void enqueue(std::unique_ptr<Job> job);
    void finishAll();
    void deliver(AudioOutputs::Read done, const std::optional<AudioOutput>& output);

    static void onState(pa_context* context, void* self);
    static void onEvent(pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* job);
    static void onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* job);
    static void onWritten(pa_context* context, int success, void* job);
    static void onSourceInfo(pa_context* context, const pa_source_info* info, int eol, void* job);
    static void onSourceOutputInfo(pa_context* context, const pa_source_output_info* info, int eol, void* job);

    QByteArray m_server;
    std::function<void()> m_changed;
    bool m_watched = false;
    bool m_loopChecked = false;
    bool m_loopUsable = false;
    pa_glib_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_subscribed = false;
    std::list<std::unique_ptr<Job>> m_jobs;
    QTimer m_reconnectTimer;
    int m_reconnectDelayMs = 1000;
    bool m_lostWhileWatched = false;
    // Answers are handed over through queued calls on this object, so none
    // arrives after the backend is gone.
    QObject m_answers;
};

// One read: of the default output (the server's default sink name, then
// that sink's description and properties, or its volume and mute), or of
// the recordings (the monitor sources, then the streams recording from a
// source that is none of them); or one write of a sink's volume and mute.
struct PulseSoundServerClient::Job {
    enum class Kind { Output, Level, Recording, Write };

    PulseSoundServerClient* owner;
    Kind kind = Kind::Output;
    AudioOutputs::Read done{};
    AudioOutputs::LevelRead levelDone{};
    AudioOutputs::RecordingRead recordingDone{};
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
    AudioOutputs::Written writtenDone{};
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

// A level from 0 to 1 as the server's volume of the loudest channel.
pa_volume_t scaledLevel(double level) {
    return pa_volume_t(std::lround(std::clamp(level, 0.0, 1.0) * double(PA_VOLUME_NORM)));
}

// A device boosted above its normal level reads as full, so full asked of
// it is what it has already: it is not lowered to its normal level.
bool leavesVolumeAsItIs(const pa_cvolume& current, double level) {
    return scaledLevel(level) == PA_VOLUME_NORM && pa_cvolume_max(&current) >= PA_VOLUME_NORM;
}

void forget(pa_operation* operation) {
    if (operation)
        pa_operation_unref(operation);
}

}  // namespace

constexpr int firstReconnectDelayMs = 1000;
constexpr int longestReconnectDelayMs = 30000;

PulseSoundServerClient::PulseSoundServerClient(QByteArray server, std::function<void()> changed)
    : m_server(std::move(server)), m_changed(std::move(changed)) {
    m_reconnectTimer.setSingleShot(true);
    QObject::connect(&m_reconnectTimer, &QTimer::timeout, &m_answers, [this] { reconnect(); });
}

PulseSoundServerClient::~PulseSoundServerClient() {
    disconnect();
    m_jobs.clear();
}

void PulseSoundServerClient::setWatched(bool watched) {
    if (watched == m_watched)
        return;
    m_watched = watched;
    if (watched)
        watchingStarted();
    else
        watchingStopped();
}

void PulseSoundServerClient::readDefaultOutput(AudioOutputs::Read done) {
    enqueue(std::make_unique<Job>(Job{.owner = this, .done = std::move(done)}));
}

void PulseSoundServerClient::readOutputLevel(AudioOutputs::LevelRead done) {
    enqueue(std::make_unique<Job>(Job{.owner = this, .kind = Job::Kind::Level, .levelDone = std::move(done)}));
}

void PulseSoundServerClient::readRecording(AudioOutputs::RecordingRead done) {
    enqueue(
        std::make_unique<Job>(Job{.owner = this, .kind = Job::Kind::Recording, .recordingDone = std::move(done)}));
}

void PulseSoundServerClient::writeOutputLevel(const QString& device, std::optional<double> volume,
                                              std::optional<bool> muted, AudioOutputs::Written done) {
    enqueue(std::make_unique<Job>(Job{.owner = this,
                                      .kind = Job::Kind::Write,
                                      .device = device.toUtf8(),
                                      .volume = volume,
                                      .muted = muted,
                                      .writtenDone = std::move(done)}));
}

void PulseSoundServerClient::enqueue(std::unique_ptr<Job> job) {
    if (!connectIfNeeded()) {
        m_jobs.push_back(std::move(job));
        finishRead(m_jobs.back().get());
        return;
    }
    m_jobs.push_back(std::move(job));
    if (isReady())
        startJob(m_jobs.back().get());
}

void PulseSoundServerClient::watchingStarted() {
    if (connectIfNeeded())
        subscribeIfWatched();
    else
        scheduleReconnect();
}

void PulseSoundServerClient::watchingStopped() {
    if (!isReady() || !m_subscribed)
        return;
    forget(pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_NULL, nullptr, nullptr));
    m_subscribed = false;
}

bool PulseSoundServerClient::connectIfNeeded() {
    if (!m_loopChecked) {
        m_loopChecked = true;
        m_loopUsable = mainLoopRunsGlib();
        if (!m_loopUsable)
            qCWarning(logSoundServer)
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
    pa_context_set_state_callback(m_context, &PulseSoundServerClient::onState, this);
    pa_context_set_subscribe_callback(m_context, &PulseSoundServerClient::onEvent, this);
    const char* server = m_server.isEmpty() ? nullptr : m_server.constData();
    // A connection refused at once may already have failed here.
    if (pa_context_connect(m_context, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
        disconnect();
        return false;
    }
    return true;
}

void PulseSoundServerClient::disconnect() {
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

bool PulseSoundServerClient::isReady() const {
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void PulseSoundServerClient::stateChanged() {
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
            m_changed();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // libpulse drops the requests of a failed connection without
        // answering them.
        m_subscribed = false;
        finishAll();
        scheduleReconnect();
    }
}

void PulseSoundServerClient::scheduleReconnect() {
    if (!m_watched || m_reconnectTimer.isActive())
        return;
    m_lostWhileWatched = true;
    m_reconnectTimer.start(m_reconnectDelayMs);
    m_reconnectDelayMs = std::min(m_reconnectDelayMs * 2, longestReconnectDelayMs);
}

void PulseSoundServerClient::reconnect() {
    if (!m_watched)
        return;
    if (connectIfNeeded())
        subscribeIfWatched();
    else
        scheduleReconnect();
}

void PulseSoundServerClient::subscribeIfWatched() {
    if (m_subscribed || !m_watched || !isReady())
        return;
    // Sink events too: plugging headphones into the built-in jack changes
    // the default sink's port, not the default sink.
    const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK);
    forget(pa_context_subscribe(m_context, mask, nullptr, nullptr));
    m_subscribed = true;
}

void PulseSoundServerClient::startJob(Job* job) {
    job->started = true;
    pa_operation* operation = nullptr;
    if (job->kind == Job::Kind::Recording)
        operation = pa_context_get_source_info_list(m_context, &PulseSoundServerClient::onSourceInfo, job);
    else if (job->kind == Job::Kind::Write)
        // The sink's channels first: a volume is set per channel.
        operation = pa_context_get_sink_info_by_name(m_context, job->device.constData(),
                                                     &PulseSoundServerClient::onSinkInfo, job);
    else
        operation = pa_context_get_server_info(m_context, &PulseSoundServerClient::onServerInfo, job);
    if (!operation) {
        finishRead(job);
        return;
    }
    forget(operation);
}

void PulseSoundServerClient::serverInfoReceived(Job* job, const pa_server_info* info) {
    if (!info || !info->default_sink_name || !*info->default_sink_name) {
        finishRead(job);
        return;
    }
    job->output.id = QString::fromUtf8(info->default_sink_name);
    job->output.symbol = audioOutputSymbol({}, AudioTransport::Other);
    pa_operation* operation =
        pa_context_get_sink_info_by_name(m_context, info->default_sink_name, &PulseSoundServerClient::onSinkInfo, job);
    if (!operation) {
        if (job->kind == Job::Kind::Output)
            finish(job, job->output);
        else
            finishRead(job);
        return;
    }
    forget(operation);
}

void PulseSoundServerClient::sinkInfoReceived(Job* job, const pa_sink_info* info, int eol) {
    if (job->kind == Job::Kind::Write) {
        sinkListedForWrite(job, info, eol);
        return;
    }
    if (info && job->kind == Job::Kind::Level) {
        // The loudest channel is the level, as the desktop's sound settings
        // show it; boosted above its normal level the device reads as full.
        const double volume = double(pa_cvolume_max(&info->volume)) / double(PA_VOLUME_NORM);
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

void PulseSoundServerClient::sinkListedForWrite(Job* job, const pa_sink_info* info, int eol) {
    if (info) {
        job->written = true;
        if (job->volume && !leavesVolumeAsItIs(info->volume, *job->volume)) {
            pa_cvolume volume = info->volume;
            pa_cvolume_scale(&volume, scaledLevel(*job->volume));
            startSetting(job, pa_context_set_sink_volume_by_name(m_context, job->device.constData(), &volume,
                                                                 &PulseSoundServerClient::onWritten, job));
        }
        if (job->muted)
            startSetting(job, pa_context_set_sink_mute_by_name(m_context, job->device.constData(), *job->muted ? 1 : 0,
                                                               &PulseSoundServerClient::onWritten, job));
    }
    if (eol == 0)
        return;
    job->sinkListed = true;
    if (job->unanswered == 0)
        finishRead(job);
}

void PulseSoundServerClient::startSetting(Job* job, pa_operation* operation) {
    if (!operation) {
        job->written = false;
        return;
    }
    ++job->unanswered;
    forget(operation);
}

void PulseSoundServerClient::settingAnswered(Job* job, bool success) {
    job->written = job->written && success;
    if (--job->unanswered == 0 && job->sinkListed)
        finishRead(job);
}

void PulseSoundServerClient::sourceInfoReceived(Job* job, const pa_source_info* info, int eol) {
    if (info && info->monitor_of_sink != PA_INVALID_INDEX)
        job->monitors.append(info->index);
    if (eol < 0) {
        finishRead(job);
    } else if (eol > 0) {
        pa_operation* operation =
            pa_context_get_source_output_info_list(m_context, &PulseSoundServerClient::onSourceOutputInfo, job);
        if (!operation)
            finishRead(job);
        forget(operation);
    }
}

// A stream recording from an output's monitor (a level meter, a screen
// recorder taking the sound) uses no microphone; nor does a paused one.
void PulseSoundServerClient::sourceOutputInfoReceived(Job* job, const pa_source_output_info* info, int eol) {
    if (info && !info->corked && !job->monitors.contains(info->source))
        job->recording = true;
    if (eol < 0)
        job->recording = false;
    if (eol != 0)
        finishRead(job);
}

void PulseSoundServerClient::finish(Job* job, const std::optional<AudioOutput>& output) {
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
void PulseSoundServerClient::finishRead(Job* job) {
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

void PulseSoundServerClient::finishAll() {
    while (!m_jobs.empty()) {
        m_jobs.front()->level.reset();
        m_jobs.front()->recording = false;
        m_jobs.front()->written = false;
        finishRead(m_jobs.front().get());
    }
}

void PulseSoundServerClient::deliver(AudioOutputs::Read done, const std::optional<AudioOutput>& output) {
    if (!done)
        return;
    QMetaObject::invokeMethod(
        &m_answers, [done = std::move(done), output] { done(output); }, Qt::QueuedConnection);
}

void PulseSoundServerClient::onState(pa_context*, void* self) {
    static_cast<PulseSoundServerClient*>(self)->stateChanged();
}

// Events the server sent before the last watcher left are not reported.
void PulseSoundServerClient::onEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* self) {
    auto* outputs = static_cast<PulseSoundServerClient*>(self);
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if ((facility == PA_SUBSCRIPTION_EVENT_SERVER || facility == PA_SUBSCRIPTION_EVENT_SINK) &&
        outputs->m_watched)
        outputs->m_changed();
}

void PulseSoundServerClient::onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->sourceInfoReceived(read, info, eol);
}

void PulseSoundServerClient::onSourceOutputInfo(pa_context*, const pa_source_output_info* info, int eol, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->sourceOutputInfoReceived(read, info, eol);
}

void PulseSoundServerClient::onServerInfo(pa_context*, const pa_server_info* info, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->serverInfoReceived(read, info);
}

void PulseSoundServerClient::onWritten(pa_context*, int success, void* job) {
    auto* write = static_cast<Job*>(job);
    write->owner->settingAnswered(write, success != 0);
}

void PulseSoundServerClient::onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* job) {
    auto* read = static_cast<Job*>(job);
    read->owner->sinkInfoReceived(read, info, eol);
}

}  // namespace kelto

extern "C" Q_DECL_EXPORT kelto::SoundServerClient* keltoMakeSoundServerClient(const QByteArray& server,
                                                                              std::function<void()> changed) {
    return new kelto::PulseSoundServerClient(server, std::move(changed));
}
