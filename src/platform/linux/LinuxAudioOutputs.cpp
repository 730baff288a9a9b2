/*
 * Passes sound queries and changes to a client object that a separately loaded module makes on
 * first use. When there is no client, the requests answer through the event loop with "nothing" or
 * false, so a callback never runs inside the call that asked. Opening the sound settings needs no
 * client and starts an external program.
 */
#include "platform/linux/LinuxAudioOutputs.h"

#include "platform/linux/LinuxModules.h"

#include <QMetaObject>
#include <QProcess>
#include <QStandardPaths>

namespace kelto {

LinuxAudioOutputs::LinuxAudioOutputs(QString server) : m_server(server.toUtf8()) {}

// The client goes first: nothing it started calls back into this object.
LinuxAudioOutputs::~LinuxAudioOutputs() {
    // Members are destroyed in reverse order of declaration, so without this line m_answers would
    // go before the client.
    m_client.reset();
}

SoundServerClient* LinuxAudioOutputs::client() {
    // The outer optional records the attempt, the inner pointer its result: a failed load stores
    // null and is not tried again.
    if (!m_client) {
        const auto make = LinuxModules::entry<MakeSoundServerClient>(u"sound", makeSoundServerClientSymbol);
        m_client = make ? std::unique_ptr<SoundServerClient>(make(m_server, [this] { Q_EMIT defaultOutputChanged(); }))
                        : nullptr;
    }
    return m_client->get();
}

void LinuxAudioOutputs::deliver(std::function<void()> answer) {
    // Queued even on the same thread, so the caller's code finishes before its answer arrives.
    QMetaObject::invokeMethod(&m_answers, std::move(answer), Qt::QueuedConnection);
}

void LinuxAudioOutputs::readDefaultOutput(Read done) {
    if (SoundServerClient* client = this->client())
        return client->readDefaultOutput(std::move(done));
    if (done)
        deliver([done = std::move(done)] { done(std::nullopt); });
}

void LinuxAudioOutputs::readOutputLevel(LevelRead done) {
    if (SoundServerClient* client = this->client())
        return client->readOutputLevel(std::move(done));
    if (done)
        deliver([done = std::move(done)] { done(std::nullopt); });
}

void LinuxAudioOutputs::readRecording(RecordingRead done) {
    if (SoundServerClient* client = this->client())
        return client->readRecording(std::move(done));
    if (done)
        deliver([done = std::move(done)] { done(false); });
}

void LinuxAudioOutputs::writeOutputLevel(const QString& device, std::optional<double> volume,
                                         std::optional<bool> muted, Written done) {
    // The client alone reports whether a write succeeded; without one, the answer is false.
    if (SoundServerClient* client = this->client())
        return client->writeOutputLevel(device, volume, muted, std::move(done));
    if (done)
        deliver([done = std::move(done)] { done(false); });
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
        // A program that is missing or fails to start lets the next candidate have its turn.
        if (!program.isEmpty() && QProcess::startDetached(program, arguments))
            return true;
    }
    return false;
}

// Watching makes the client if no read has done so yet, whereas stopping never creates one.
void LinuxAudioOutputs::watchingStarted() {
    if (SoundServerClient* client = this->client())
        client->setWatched(true);
}

void LinuxAudioOutputs::watchingStopped() {
    // Nothing to stop when nothing was ever started.
    if (m_client && *m_client)
        (*m_client)->setWatched(false);
}

}  // namespace kelto
