/*
 * Controls a music player over D-Bus and turns its properties into a MusicPlayerReading. read(),
 * send() and toggleShuffle() go through call(), which sends without blocking and updates m_running
 * from the answer before handing it on. While watched, the bus's owner changes also feed m_running
 * through setRunning(), and the player's own signals lead to changed(), which carries no data: a
 * listener has to call read() for the new state. m_owners is set exactly while those signals are
 * connected.
 */
#include "platform/linux/LinuxMusicPlayer.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <cmath>

namespace kelto {

namespace {
const QString mprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString mprisPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString mprisPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// MPRIS gives times in microseconds.
constexpr double microsecondsPerSecond = 1'000'000.0;

// Without a session bus there is no player to reach either.
bool playerGone(const QDBusError& error) {
    // Other errors, such as a time-out, do not prove that the player left, so callers treat it as
    // silent instead of gone.
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::Disconnected ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// A D-Bus variant that holds a container arrives as a QDBusArgument; only a
// string-keyed dictionary of variants is taken as one.
QVariantMap dictionaryValue(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QVariantMap)
        return value.toMap();
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return {};
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a{sv}"))
        return {};
    return qdbus_cast<QVariantMap>(argument);
}

QString textValue(const QVariant& value) {
    // Nothing is converted: an absent property or a number gives an empty text.
    return value.metaType().id() == QMetaType::QString ? value.toString() : QString();
}

// xesam:artist is a list of names; a player that sends one plain text is
// taken at its word.
QString artistValue(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        // The signature is checked before the cast, so a container other than a list of texts
        // gives an empty artist.
        if (argument.currentSignature() == QLatin1String("as"))
            return qdbus_cast<QStringList>(argument).join(QStringLiteral(", "));
        return {};
    }
    return textValue(value);
}

// A time in microseconds of any numeric D-Bus type, in seconds; none when it
// is no number, not finite or negative.
std::optional<double> secondsValue(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double: {
        // Players differ in the integer type they send, so all of them pass through double:
        // 215500000 becomes 215.5 seconds. An absent value has no numeric type and ends in the
        // default branch.
        const double microseconds = value.toDouble();
        if (!std::isfinite(microseconds) || microseconds < 0)
            return std::nullopt;
        return microseconds / microsecondsPerSecond;
    }
    default:
        return std::nullopt;
    }
}

// A missing or unknown status counts as stopped.
MusicPlayerReading::Playback playbackValue(const QVariant& value) {
    const QString status = textValue(value);
    if (status == QLatin1String("Playing"))
        return MusicPlayerReading::Playback::Playing;
    if (status == QLatin1String("Paused"))
        return MusicPlayerReading::Playback::Paused;
    return MusicPlayerReading::Playback::Stopped;
}

QString commandMethod(MusicCommand command) {
    switch (command) {
    case MusicCommand::PlayPause: return QStringLiteral("PlayPause");
    case MusicCommand::Previous: return QStringLiteral("Previous");
    case MusicCommand::Next: return QStringLiteral("Next");
    // Shuffle is a property and not a method, so it has no name here; send() branches off before
    // asking for one.
    case MusicCommand::ToggleShuffle: break;
    }
    return {};
}
}  // namespace

LinuxMusicPlayer::LinuxMusicPlayer(QDBusConnection sessionBus, const QString& busName, int timeoutMs)
    : m_bus(std::move(sessionBus)), m_busName(busName), m_timeoutMs(timeoutMs) {}

LinuxMusicPlayer::~LinuxMusicPlayer() {
    // The signal connections need undoing here, while the owner watcher is a child object and goes
    // with this one.
    if (m_owners)
        connectSignals(false);
}

MusicPlayerReading LinuxMusicPlayer::readingFromProperties(const QVariantMap& properties) {
    MusicPlayerReading reading;
    reading.playback = playbackValue(properties.value(QStringLiteral("PlaybackStatus")));
    const QVariantMap metadata = dictionaryValue(properties.value(QStringLiteral("Metadata")));
    // Independent of the playback state: a player may say it is playing and still send no
    // metadata, which reads as no track.
    reading.hasTrack = !metadata.isEmpty();
    reading.title = textValue(metadata.value(QStringLiteral("xesam:title")));
    reading.artist = artistValue(metadata.value(QStringLiteral("xesam:artist")));
    reading.artworkUrl = textValue(metadata.value(QStringLiteral("mpris:artUrl")));
    reading.duration = secondsValue(metadata.value(QStringLiteral("mpris:length")));
    reading.position = secondsValue(properties.value(QStringLiteral("Position")));
    const QVariant shuffle = properties.value(QStringLiteral("Shuffle"));
    // The type is checked first, because toBool() would also accept numbers and texts. A player
    // without the property reads as not shuffling.
    reading.shuffling = shuffle.metaType().id() == QMetaType::Bool && shuffle.toBool();
    return reading;
}

void LinuxMusicPlayer::call(const QString& method, const QVariantList& arguments, CallDone done) {
    // The method name alone picks the interface: these three belong to the standard properties
    // interface, the rest to the player's.
    const bool properties = method == QLatin1String("GetAll") || method == QLatin1String("Get") ||
                            method == QLatin1String("Set");
    QDBusMessage message = QDBusMessage::createMethodCall(
        m_busName, mprisPath, properties ? mprisPropertiesInterface : mprisPlayerInterface, method);
    message.setArguments(arguments);
    if (!m_bus.isConnected()) {
        // A call on no bus would never report back: it fails at once, later.
        QMetaObject::invokeMethod(
            this,
            [done = std::move(done)] {
                done(QDBusMessage(), QDBusError(QDBusError::Disconnected, QStringLiteral("no session bus")));
            },
            Qt::QueuedConnection);
        return;
    }
    // As a child of this object the watcher dies with it, so `done` is not called after
    // destruction.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusError error = finished->isError() ? finished->error() : QDBusError();
                if (error.isValid()) {
                    // An error that does not mean the player is gone leaves the running state as
                    // it was.
                    if (playerGone(error))
                        setRunning(false);
                } else {
                    // Any proper answer proves that the player is there, even when nobody watches
                    // the bus.
                    setRunning(true);
                }
                // Comes last, so that isRunning() already agrees with the answer when `done` runs.
                done(finished->reply(), error);
            });
}

void LinuxMusicPlayer::read(ReadDone done) {
    call(QStringLiteral("GetAll"), {mprisPlayerInterface},
         [done = std::move(done)](const QDBusMessage& reply, const QDBusError& error) {
        if (error.isValid()) {
            if (playerGone(error))
                done(MusicPlayerGone{});
            else
                done(MusicPlayerSilent{});
            return;
        }
        const QList<QVariant> values = reply.arguments();
        // One argument is expected, the dictionary. A different count is treated as silence, while
        // a single argument of another type gives an empty reading: stopped and without a track.
        if (values.size() != 1) {
            done(MusicPlayerSilent{});
            return;
        }
        done(readingFromProperties(dictionaryValue(values.first())));
    });
}

void LinuxMusicPlayer::send(MusicCommand command, CommandDone done) {
    if (command == MusicCommand::ToggleShuffle) {
        toggleShuffle(std::move(done));
        return;
    }
    call(commandMethod(command), {}, [done = std::move(done)](const QDBusMessage&, const QDBusError& error) {
        // `done` is optional here, and calling an empty std::function would throw.
        if (done)
            done(!error.isValid());
    });
}

void LinuxMusicPlayer::toggleShuffle(CommandDone done) {
    // Two steps, since the new value depends on the current one: Get fetches it, then Set writes
    // its opposite. The lambda is mutable so that `done` can be moved on into the second call.
    call(QStringLiteral("Get"), {mprisPlayerInterface, QStringLiteral("Shuffle")},
         [this, done = std::move(done)](const QDBusMessage& reply, const QDBusError& error) mutable {
             const QList<QVariant> values = reply.arguments();
             // Get wraps its value in a variant, which has to be unwrapped before the type can be
             // checked. An error reply carries no such variant and gives an invalid value.
             const QVariant shuffle = values.size() == 1 ? values.first().value<QDBusVariant>().variant() : QVariant();
             // Without a readable boolean there is nothing to invert, so the command fails and no
             // Set is sent.
             if (error.isValid() || shuffle.metaType().id() != QMetaType::Bool) {
                 if (done)
                     done(false);
                 return;
             }
             // Set expects a variant as its third argument; a bare boolean would go out with the
             // wrong signature.
             const QVariant next = QVariant::fromValue(QDBusVariant(!shuffle.toBool()));
             call(QStringLiteral("Set"), {mprisPlayerInterface, QStringLiteral("Shuffle"), next},
                  [done = std::move(done)](const QDBusMessage&, const QDBusError& setError) {
                      if (done)
                          done(!setError.isValid());
                  });
         });
}

void LinuxMusicPlayer::setRunning(bool running) {
    // Calls, owner changes and the first query all report here, often with the same state;
    // listeners hear just the real changes.
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged(running);
}

void LinuxMusicPlayer::watchingStarted() {
    // m_owners stays null in this case, so stopping and destruction have nothing to undo.
    if (!m_bus.isConnected())
        return;
    // Signals and owner watcher are set up before the query below, so a player that appears in
    // between is not missed.
    connectSignals(true);
    m_owners = new QDBusServiceWatcher(m_busName, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    // The new owner is empty when the name leaves the bus. A handover from one owner to another
    // keeps the player running.
    connect(m_owners, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { setRunning(!newOwner.isEmpty()); });
    // Whether it is there already: asked without waiting.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("/org/freedesktop/DBus"),
                                                           QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("NameHasOwner"));
    hasOwner << m_busName;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(hasOwner, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusMessage reply = finished->reply();
        // A failed query leaves the state unchanged; later owner changes or calls can still set
        // it.
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1)
            setRunning(reply.arguments().first().toBool());
    });
}

void LinuxMusicPlayer::watchingStopped() {
    if (!m_owners)
        return;
    connectSignals(false);
    // Clearing the pointer keeps the destructor from disconnecting a second time.
    delete std::exchange(m_owners, nullptr);
}

bool LinuxMusicPlayer::connectSignals(bool connect) {
    const auto hook = [&](const QString& interface, const QString& name) {
        // Disconnecting needs the same service, path, interface, name and slot as connecting, so
        // both go through this one helper. The slot takes no arguments, so those of the signals
        // are dropped.
        return connect ? m_bus.connect(m_busName, mprisPath, interface, name, this, SLOT(onPlayerSignal()))
                       : m_bus.disconnect(m_busName, mprisPath, interface, name, this, SLOT(onPlayerSignal()));
    };
    // Kept in a variable so that the second hook runs even when the first fails; a direct && would
    // skip it.
    const bool changes = hook(mprisPropertiesInterface, QStringLiteral("PropertiesChanged"));
    return hook(mprisPlayerInterface, QStringLiteral("Seeked")) && changes;
}

void LinuxMusicPlayer::onPlayerSignal() {
    // Guards against a signal that still arrives after the last watcher has left.
    if (watcherCount() > 0)
        Q_EMIT changed();
}

}  // namespace kelto
