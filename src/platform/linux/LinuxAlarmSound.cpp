/*
 * Plays the alarm on a queue of its own so that the caller never waits for the sound server. Each
 * play tries the theme's events through the shared Player, then posts the outcome back to this
 * object's thread as played().
 */
#include "platform/linux/LinuxAlarmSound.h"

#include "platform/linux/EventSoundPlayer.h"
#include "platform/linux/LinuxModules.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace kelto {

// The sound module's player, made on the queue's thread at the first play.
class LinuxAlarmSound::Player {
public:
    explicit Player(QByteArray applicationName) : m_applicationName(std::move(applicationName)) {}

    Outcome play(const QByteArray& eventId, const QByteArray& description) {
        // A module that could not be loaded leaves the pointer null, so the next play tries again.
        if (!m_player) {
            if (const auto make = LinuxModules::entry<MakeEventSoundPlayer>(u"sound", makeEventSoundPlayerSymbol))
                m_player.reset(make(m_applicationName));
        }
        return m_player ? m_player->play(eventId, description) : Outcome::Failed;
    }

private:
    QByteArray m_applicationName;
    std::unique_ptr<EventSoundPlayer> m_player;
};

LinuxAlarmSound::LinuxAlarmSound()
    : m_player(std::make_shared<Player>(QCoreApplication::applicationName().isEmpty()
                                            ? QByteArrayLiteral("kelto")
                                            : QCoreApplication::applicationName().toUtf8())),
      m_queue(QStringLiteral("kelto.alarm")) {}

LinuxAlarmSound::~LinuxAlarmSound() {
    // The queued work uses this object, so it has to end before the members and the base class go.
    m_queue.waitForDone();
}

void LinuxAlarmSound::play(const QString& description) {
    // The text is converted before queueing, so the work holds its own bytes.
    m_queue.run([this, player = m_player, description = description.toUtf8()] {
        const QString played = playFirstInTheme(
            [&](const QString& eventId) { return player->play(eventId.toUtf8(), description); });
        // Dropped with the object when it is gone by then.
        QMetaObject::invokeMethod(this, [this, played] { Q_EMIT this->played(played); }, Qt::QueuedConnection);
    });
}

}  // namespace kelto
