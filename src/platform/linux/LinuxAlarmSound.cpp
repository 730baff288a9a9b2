#include "platform/linux/LinuxAlarmSound.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <canberra.h>

namespace kelto {

namespace {
const QByteArray alarmApplicationId = QByteArrayLiteral("app.kelto.mac");
}  // namespace

// One libcanberra context, made when first needed.
class LinuxAlarmSound::Player {
public:
    explicit Player(QByteArray applicationName) : m_applicationName(std::move(applicationName)) {}
    ~Player() { close(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Outcome play(const QByteArray& eventId, const QByteArray& description) {
        // A sound server that went away since the last play leaves the old
        // connection dead (libcanberra answers "not available", "state" or
        // "disconnected"): one more try on a new one.
        int result = CA_SUCCESS;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!m_context && !open())
                return Outcome::Failed;
            result = ca_context_play(m_context, 0, CA_PROP_EVENT_ID, eventId.constData(), CA_PROP_EVENT_DESCRIPTION,
                                     description.constData(), CA_PROP_MEDIA_ROLE, "event", nullptr);
            if (result == CA_SUCCESS)
                return Outcome::Played;
            if (result == CA_ERROR_NOTFOUND)
                return Outcome::NotInTheme;
            close();
        }
        qCWarning(logPlatform, "alarm sound: %s cannot be played (%s)", eventId.constData(), ca_strerror(result));
        return Outcome::Failed;
    }

private:
    bool open() {
        if (const int result = ca_context_create(&m_context); result != CA_SUCCESS) {
            qCWarning(logPlatform, "alarm sound: no libcanberra context (%s)", ca_strerror(result));
            m_context = nullptr;
            return false;
        }
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, m_applicationName.constData(),
                                CA_PROP_APPLICATION_ID, alarmApplicationId.constData(), nullptr);
        return true;
    }

    void close() {
        if (m_context)
            ca_context_destroy(m_context);
        m_context = nullptr;
    }

    QByteArray m_applicationName;
    ca_context* m_context = nullptr;
};

LinuxAlarmSound::LinuxAlarmSound()
    : m_player(std::make_shared<Player>(QCoreApplication::applicationName().isEmpty()
                                            ? QByteArrayLiteral("kelto")
                                            : QCoreApplication::applicationName().toUtf8())),
      m_queue(QStringLiteral("kelto.alarm")) {}

LinuxAlarmSound::~LinuxAlarmSound() {
    m_queue.waitForDone();
}

void LinuxAlarmSound::play(const QString& description) {
    m_queue.run([this, player = m_player, description = description.toUtf8()] {
        const QString played = playFirstInTheme(
            [&](const QString& eventId) { return player->play(eventId.toUtf8(), description); });
        // Dropped with the object when it is gone by then.
        QMetaObject::invokeMethod(this, [this, played] { Q_EMIT this->played(played); }, Qt::QueuedConnection);
    });
}

}  // namespace kelto
