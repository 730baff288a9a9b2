#pragma once

#include "platform/MusicPlayer.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QVariantMap>

class QDBusServiceWatcher;

namespace kelto {

// A music player over MPRIS (org.mpris.MediaPlayer2.Player at
// /org/mpris/MediaPlayer2 under the player's bus name on the session bus).
// Every call is asynchronous with a time-out; a player that leaves the bus
// in mid-call is answered as gone. While watched, its PropertiesChanged and
// Seeked signals report changes and the bus's owner changes report it coming
// and going.
class LinuxMusicPlayer : public MusicPlayer {
    Q_OBJECT

public:
    static constexpr const char* spotifyBusName = "org.mpris.MediaPlayer2.spotify";

    explicit LinuxMusicPlayer(QDBusConnection sessionBus,
                              const QString& busName = QString::fromLatin1(spotifyBusName), int timeoutMs = 5'000);
    ~LinuxMusicPlayer() override;

    bool isRunning() const override { return m_running; }
    void read(ReadDone done) override;
    void send(MusicCommand command, CommandDone done = {}) override;

    // The reading that the player interface's properties describe.
    static MusicPlayerReading readingFromProperties(const QVariantMap& properties);

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private Q_SLOTS:
    void onPlayerSignal();

private:
    void setRunning(bool running);
    // `done` gets the reply and, when the call failed, its error.
    using CallDone = std::function<void(const QDBusMessage& reply, const QDBusError& error)>;
    void call(const QString& method, const QVariantList& arguments, CallDone done);
    void toggleShuffle(CommandDone done);
    bool connectSignals(bool connect);

    QDBusConnection m_bus;
    const QString m_busName;
    const int m_timeoutMs;
    QDBusServiceWatcher* m_owners = nullptr;
    bool m_running = false;
};

}  // namespace kelto
