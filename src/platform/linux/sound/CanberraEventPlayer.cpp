// The alarm's event sounds through libcanberra, built into the sound module
// (see SoundServerClient.h) with the sound server's client libraries.
#include "platform/linux/EventSoundPlayer.h"

#include "core/Log.h"

#include <canberra.h>

namespace kelto {

// The platform's category, by its name: the module does not link the
// program's libraries.
KELTO_LOG_CATEGORY(logEventSound, "platform")

namespace {
const QByteArray alarmApplicationId = QByteArrayLiteral("app.kelto.mac");
}  // namespace

// One libcanberra context, made when first needed and kept for the next
// play; after a failure, the next play makes a new one.
class CanberraEventPlayer : public EventSoundPlayer {
public:
    explicit CanberraEventPlayer(QByteArray applicationName) : m_applicationName(std::move(applicationName)) {}
    ~CanberraEventPlayer() override { close(); }
    CanberraEventPlayer(const CanberraEventPlayer&) = delete;
    CanberraEventPlayer& operator=(const CanberraEventPlayer&) = delete;

    AlarmSound::Outcome play(const QByteArray& eventId, const QByteArray& description) override {
        // A sound server that went away since the last play leaves the old
        // connection dead (libcanberra answers "not available", "state" or
        // "disconnected"): one more try on a new one.
        int result = CA_SUCCESS;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!m_context && !open())
                return AlarmSound::Outcome::Failed;
            result = ca_context_play(m_context, 0, CA_PROP_EVENT_ID, eventId.constData(), CA_PROP_EVENT_DESCRIPTION,
                                     description.constData(), CA_PROP_MEDIA_ROLE, "event", nullptr);
            if (result == CA_SUCCESS)
                return AlarmSound::Outcome::Played;
            if (result == CA_ERROR_NOTFOUND)
                return AlarmSound::Outcome::NotInTheme;
            close();
        }
        qCWarning(logEventSound, "alarm sound: %s cannot be played (%s)", eventId.constData(), ca_strerror(result));
        return AlarmSound::Outcome::Failed;
    }

private:
    bool open() {
        if (const int result = ca_context_create(&m_context); result != CA_SUCCESS) {
            qCWarning(logEventSound, "alarm sound: no libcanberra context (%s)", ca_strerror(result));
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

}  // namespace kelto

extern "C" Q_DECL_EXPORT kelto::EventSoundPlayer* keltoMakeEventSoundPlayer(const QByteArray& applicationName) {
    return new kelto::CanberraEventPlayer(applicationName);
}
