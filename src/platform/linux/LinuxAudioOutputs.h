#pragma once

#include "platform/AudioOutputs.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <pulse/def.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>

struct pa_context;
struct pa_operation;
struct pa_glib_mainloop;
struct pa_server_info;
struct pa_sink_info;
struct pa_source_info;
struct pa_source_output_info;

namespace kelto {

// The default output device of the sound server (PulseAudio, or PipeWire's
// PulseAudio server) through libpulse. libpulse runs on the main thread's
// GLib main loop, which Qt's event loop drives, so every answer comes on the
// main thread and nothing waits for the server. The connection is made on
// first use and made again on a later use after it failed; while someone
// watches, a lost server is looked for again (after 1 s, doubling up to
// 30 s) and the watchers are told once it is back. No server means "no
// device". The server is never started on the program's behalf.
class LinuxAudioOutputs : public AudioOutputs {
public:
    // `server` as libpulse takes it ("unix:/run/…/native"); empty for the
    // user's usual server.
    explicit LinuxAudioOutputs(QString server = {});
    ~LinuxAudioOutputs() override;

    LinuxAudioOutputs(const LinuxAudioOutputs&) = delete;
    LinuxAudioOutputs& operator=(const LinuxAudioOutputs&) = delete;

    void readDefaultOutput(Read done) override;
    void readOutputLevel(LevelRead done) override;
    void readRecording(RecordingRead done) override;
    void writeOutputLevel(const QString& device, std::optional<double> volume, std::optional<bool> muted,
                          Written done) override;
    bool openSoundSettings() override;

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private:
    struct Job;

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
    void deliver(Read done, const std::optional<AudioOutput>& output);

    static void onState(pa_context* context, void* self);
    static void onEvent(pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* job);
    static void onWritten(pa_context* context, int success, void* job);
    static void onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* job);
    static void onSourceInfo(pa_context* context, const pa_source_info* info, int eol, void* job);
    static void onSourceOutputInfo(pa_context* context, const pa_source_output_info* info, int eol, void* job);

    QByteArray m_server;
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

}  // namespace kelto
