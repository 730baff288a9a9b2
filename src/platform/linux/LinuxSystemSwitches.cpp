/*
 * Turns each read or write of a system switch into a chain of asynchronous D-Bus calls, where the
 * handler of one reply starts the next step. readSwitches starts four chains that fill one shared
 * SwitchRead, and the caller gets the reading once all four have answered. Writes go straight to
 * the owning service, or for dark mode to an external program, and report success through a
 * callback. While somebody watches, followSignals links the services' change signals to onChanged,
 * which only announces that something changed. The new values come from another readSwitches.
 */
#include "platform/linux/LinuxSystemSwitches.h"

#include "platform/linux/PortalSettings.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QStandardPaths>

namespace kelto {

namespace {

// NetworkManager uses this same name for its bus service and for its main interface, so the calls
// below pass it in both roles. notifyService has the same double use.
const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString nmActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString nmDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
// NetworkManager's NM_DEVICE_TYPE_WIFI.
constexpr uint nmDeviceTypeWifi = 2;
const QString bluezService = QStringLiteral("org.bluez");
const QString bluezAdapter = QStringLiteral("org.bluez.Adapter1");
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString notifyService = QStringLiteral("org.freedesktop.Notifications");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");
const QString notifications = QStringLiteral("org.gnome.desktop.notifications");
const QString showBanners = QStringLiteral("show-banners");

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

QDBusMessage propertyGet(const QString& service, const QString& path, const QString& interface,
                         const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    call << interface << name;
    return call;
}

QDBusMessage propertySet(const QString& service, const QString& path, const QString& interface, const QString& name,
                         const QVariant& value) {
    // Set takes its value as a D-Bus variant. Without the QDBusVariant wrapper a bool would be
    // sent as a plain boolean and the call's signature would not match.
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Set"));
    call << interface << name << QVariant::fromValue(QDBusVariant(value));
    return call;
}

// True only for a reply that carries a value. Errors and time-outs arrive as error messages and
// fail here. The reply to a Set is empty, so the write methods check the message type instead.
bool answered(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// Call only after answered() returned true: constFirst() needs a non-empty argument list.
QVariant firstValue(const QDBusMessage& reply) {
    return PortalSettings::unwrapped(reply.arguments().constFirst());
}

// A list nested in a property map can arrive as a QDBusArgument that is still to be demarshalled,
// or as a finished list, so both forms are read. A missing property is an invalid variant and
// gives an empty list.
QStringList objectPaths(const QVariant& value) {
    QStringList paths;
    if (value.canConvert<QDBusArgument>()) {
        QList<QDBusObjectPath> list;
        value.value<QDBusArgument>() >> list;
        for (const QDBusObjectPath& path : list)
            paths.append(path.path());
    } else {
        for (const QDBusObjectPath& path : value.value<QList<QDBusObjectPath>>())
            paths.append(path.path());
    }
    return paths;
}

// XDG_CURRENT_DESKTOP is a colon-separated list, e.g. "ubuntu:GNOME".
LinuxSystemSwitches::DarkWriter desktopDarkWriter() {
    // Whole entries are compared, ignoring case, and GNOME is tested before KDE, so a list naming
    // both gives Gnome. An unset variable matches neither and gives None.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    if (desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return LinuxSystemSwitches::DarkWriter::Gnome;
    if (desktops.contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        return LinuxSystemSwitches::DarkWriter::Plasma;
    return LinuxSystemSwitches::DarkWriter::None;
}

// The program that writes dark mode for `writer`, and its arguments.
std::pair<QString, QStringList> darkCommand(LinuxSystemSwitches::DarkWriter writer, bool dark) {
    switch (writer) {
    case LinuxSystemSwitches::DarkWriter::Gnome:
        return {QStringLiteral("gsettings"),
                {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"), colorScheme,
                 dark ? QStringLiteral("prefer-dark") : QStringLiteral("default")}};
    case LinuxSystemSwitches::DarkWriter::Plasma:
        return {QStringLiteral("plasma-apply-colorscheme"),
                {dark ? QStringLiteral("BreezeDark") : QStringLiteral("BreezeLight")}};
    case LinuxSystemSwitches::DarkWriter::None: break;
    }
    // An empty program name is how darkWriterProgram recognises that there is no writer.
    return {};
}

}  // namespace

// One read of every switch: the answers arrive in any order; the last one
// hands the reading over.
struct LinuxSystemSwitches::SwitchRead {
    SwitchesReading reading;
    // Must equal the number of chains readSwitches starts. With a higher number the reading is
    // never handed over; with a lower one it goes out while a chain is still running.
    int unanswered = 4;
    SystemSwitches::Read done;

    // Each chain calls this exactly once, on its failure paths too. The count goes 4, 3, 2, 1, 0
    // and the call that reaches 0 delivers the reading. A field nobody has set by then stays
    // absent.
    void answer() {
        if (--unanswered == 0 && done)
            done(reading);
    }
};

LinuxSystemSwitches::LinuxSystemSwitches(const QDBusConnection& systemBus, const QDBusConnection& sessionBus)
    : LinuxSystemSwitches(systemBus, sessionBus, Options{}) {}

LinuxSystemSwitches::LinuxSystemSwitches(const QDBusConnection& systemBus, const QDBusConnection& sessionBus,
                                         Options options)
    : m_system(systemBus), m_session(sessionBus), m_options(std::move(options)) {
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
    // Settled once, here. An explicit None from the caller counts as a choice and is kept; only an
    // unset option asks the desktop.
    if (!m_options.darkWriter)
        m_options.darkWriter = desktopDarkWriter();
}

LinuxSystemSwitches::~LinuxSystemSwitches() {
    // The signal connections exist only while there are watchers, so there is nothing to undo
    // otherwise.
    if (watcherCount() > 0)
        followSignals(false);
}

// Sends `message` and passes the outcome to `reply`, including errors and time-outs, which finish
// the watcher as well. The watcher is a child of this object and the connection has it as context,
// so after destruction no handler runs. That is why handlers may capture `this`.
void LinuxSystemSwitches::call(QDBusConnection& bus, const QDBusMessage& message, Reply reply) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, m_options.timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [reply = std::move(reply)](QDBusPendingCallWatcher* finished) {
                // The watcher is still emitting its signal here, so it must not be deleted at
                // once.
                finished->deleteLater();
                reply(finished->reply());
            });
}

void LinuxSystemSwitches::readSwitches(SystemSwitches::Read done) {
    // The handlers of all four chains hold this pointer, so the state lives until the last of them
    // is gone.
    auto read = std::make_shared<SwitchRead>();
    read->done = std::move(done);
    // Known without a D-Bus call, so it is filled in before the chains start and is not counted in
    // `unanswered`.
    read->reading.darkSettable = !darkWriterProgram().isEmpty();
    readWifi(read);
    readBluetooth(read);
    readDark(read);
    readDoNotDisturb(read);
}

void LinuxSystemSwitches::readWifi(const std::shared_ptr<SwitchRead>& read) {
    // One GetAll brings the radio switch, the devices and the active connections together, so the
    // later steps work from the same snapshot.
    QDBusMessage all = QDBusMessage::createMethodCall(nmService, nmPath, properties, QStringLiteral("GetAll"));
    all << nmService;
    call(m_system, all, [this, read](const QDBusMessage& reply) {
        const QVariantMap values = answered(reply) ? qdbus_cast<QVariantMap>(reply.arguments().constFirst())
                                                   : QVariantMap();
        const QVariant enabled = values.value(QStringLiteral("WirelessEnabled"));
        // The type is checked because toBool() on a missing value would give false, and an absent
        // service would then read as Wi-Fi switched off.
        if (enabled.metaType() != QMetaType::fromType<bool>()) {
            read->answer();
            return;
        }
        // Without a wireless device there is no Wi-Fi to switch, whatever
        // the radio switch says.
        const QStringList devices = objectPaths(values.value(QStringLiteral("Devices")));
        const QStringList active = objectPaths(values.value(QStringLiteral("ActiveConnections")));
        findWifiDevice(devices, [this, read, on = enabled.toBool(), active](bool found) {
            if (!found) {
                read->answer();
                return;
            }
            // Set only once a wireless device is confirmed. The name is looked up only with the
            // radio on; in both cases the chain still ends in a single answer().
            read->reading.wifi = on;
            if (on)
                readWifiName(read, active);
            else
                read->answer();
        });
    });
}

// Whether one of `devices` is a wireless one, asking them in turn.
void LinuxSystemSwitches::findWifiDevice(QStringList devices, std::function<void(bool found)> done) {
    if (devices.isEmpty()) {
        done(false);
        return;
    }
    const QString device = devices.takeFirst();
    // Each reply either ends the search or starts the call for the remaining devices. With three
    // devices of which the second reports type 2, two calls are made and the third device is never
    // asked. A device that fails to answer leaves isNumber false and is passed over.
    call(m_system, propertyGet(nmService, device, nmDevice, QStringLiteral("DeviceType")),
         [this, devices, done = std::move(done)](const QDBusMessage& reply) mutable {
             bool isNumber = false;
             const uint type = answered(reply) ? firstValue(reply).toUInt(&isNumber) : 0;
             if (isNumber && type == nmDeviceTypeWifi)
                 done(true);
             else
                 findWifiDevice(std::move(devices), std::move(done));
         });
}

// The first active wireless connection's name: NetworkManager names a
// connection to a network after its SSID unless the user renamed it.
void LinuxSystemSwitches::readWifiName(const std::shared_ptr<SwitchRead>& read, const QStringList& active) {
    // The end of the recursion as well as the case of no connections: Wi-Fi is then reported as
    // on, without a name.
    if (active.isEmpty()) {
        read->answer();
        return;
    }
    // takeFirst() below shortens this shared list, so the reply handler sees only the connections
    // still to be asked. With [A, B] it asks A and keeps [B].
    auto remaining = std::make_shared<QStringList>(active);
    QDBusMessage all =
        QDBusMessage::createMethodCall(nmService, remaining->takeFirst(), properties, QStringLiteral("GetAll"));
    all << nmActive;
    call(m_system, all, [this, read, remaining](const QDBusMessage& reply) {
        const QVariantMap values = answered(reply) ? qdbus_cast<QVariantMap>(reply.arguments().constFirst())
                                                   : QVariantMap();
        const QString id = values.value(QStringLiteral("Id")).toString();
        // Active connections need not be wireless, so the type decides. A wireless one with an
        // empty name is skipped like the others.
        if (values.value(QStringLiteral("Type")).toString() == QLatin1String("802-11-wireless") && !id.isEmpty()) {
            read->reading.wifiName = id;
            read->answer();
            return;
        }
        readWifiName(read, *remaining);
    });
}

// Calls `done` once with one of three results: an empty path when there is no adapter or the call
// failed, a path with its power state, or a path with nullopt when `Powered` is missing or not a
// bool.
void LinuxSystemSwitches::findAdapter(std::function<void(const QString& path, std::optional<bool> powered)> done) {
    const QDBusMessage objects = QDBusMessage::createMethodCall(
        bluezService, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects"));
    call(m_system, objects, [done = std::move(done)](const QDBusMessage& reply) {
        if (!answered(reply)) {
            done({}, std::nullopt);
            return;
        }
        const ManagedObjects all = qdbus_cast<ManagedObjects>(reply.arguments().constFirst());
        // The map is sorted by object path, so with several adapters the choice is stable: a path
        // ending in hci0 comes before one ending in hci1. Objects without the adapter interface,
        // such as paired devices, are skipped.
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (!it->contains(bluezAdapter))
                continue;
            const QVariant powered = it->value(bluezAdapter).value(QStringLiteral("Powered"));
            done(it.key().path(), powered.metaType() == QMetaType::fromType<bool>()
                                      ? std::optional(powered.toBool()) : std::nullopt);
            return;
        }
        done({}, std::nullopt);
    });
}

void LinuxSystemSwitches::readBluetooth(const std::shared_ptr<SwitchRead>& read) {
    findAdapter([read](const QString&, std::optional<bool> powered) {
        read->reading.bluetooth = powered;
        read->answer();
    });
}

// ReadOne, or Read on a portal older than ReadOne; once the portal has
// said it lacks ReadOne, Read only (newer portals keep it).
void LinuxSystemSwitches::readSetting(const QString& nameSpace, const QString& key,
                                      std::function<void(const QVariant& value)> done) {
    // Kept by value so that the handler judges the call it actually sent. The dark and
    // do-not-disturb reads can both have ReadOne under way when the first refusal sets the member;
    // the second must still retry with Read. The retry itself has legacyRead true, so it cannot
    // repeat.
    const bool legacyRead = m_portalLacksReadOne;
    call(m_session, PortalSettings::readCall(nameSpace, key, legacyRead),
         [this, nameSpace, key, legacyRead, done = std::move(done)](const QDBusMessage& reply) {
             if (!legacyRead && reply.type() == QDBusMessage::ErrorMessage &&
                 PortalSettings::readOneUnknown(QDBusError(reply))) {
                 m_portalLacksReadOne = true;
                 readSetting(nameSpace, key, done);
                 return;
             }
             // A failed read is passed on as an invalid QVariant, which the callers recognise by
             // its type or by a failed conversion.
             done(answered(reply) ? firstValue(reply) : QVariant());
         });
}

void LinuxSystemSwitches::readDark(const std::shared_ptr<SwitchRead>& read) {
    readSetting(appearance, colorScheme, [read](const QVariant& value) {
        // 1 asks for dark, 2 for light, 0 leaves it to the program.
        bool isNumber = false;
        // An invalid value leaves isNumber false, and dark mode then stays absent instead of
        // reading as light. Both 0 and 2 give false.
        const uint scheme = value.toUInt(&isNumber);
        if (isNumber)
            read->reading.dark = scheme == 1;
        read->answer();
    });
}

void LinuxSystemSwitches::readDoNotDisturb(const std::shared_ptr<SwitchRead>& read) {
    readSetting(notifications, showBanners, [this, read](const QVariant& banners) {
        // Banners shown means do not disturb is off, hence the negation. Any other type means the
        // setting could not be read, and readInhibited then takes over the duty to answer.
        if (banners.metaType() == QMetaType::fromType<bool>()) {
            read->reading.doNotDisturb = DoNotDisturb{.active = !banners.toBool()};
            read->answer();
            return;
        }
        readInhibited(read);
    });
}

void LinuxSystemSwitches::readInhibited(const std::shared_ptr<SwitchRead>& read) {
    call(m_session,
         propertyGet(notifyService, QStringLiteral("/org/freedesktop/Notifications"), notifyService,
                     QStringLiteral("Inhibited")),
         [read](const QDBusMessage& reply) {
             // The last source for this switch: without a bool here, do not disturb stays absent.
             const QVariant inhibited = answered(reply) ? firstValue(reply) : QVariant();
             if (inhibited.metaType() == QMetaType::fromType<bool>())
                 read->reading.doNotDisturb = DoNotDisturb{.active = inhibited.toBool()};
             read->answer();
         });
}

void LinuxSystemSwitches::writeWifi(bool on, Written done) {
    call(m_system, propertySet(nmService, nmPath, nmService, QStringLiteral("WirelessEnabled"), on),
         [done = std::move(done)](const QDBusMessage& reply) {
             // The reply to Set has no arguments, so answered() would call every success a
             // failure. The message type alone tells whether the write was accepted.
             if (done)
                 done(reply.type() == QDBusMessage::ReplyMessage);
         });
}

void LinuxSystemSwitches::writeBluetooth(bool on, Written done) {
    // The adapter is looked up anew for each write, as its path is not stored. Its present power
    // state is ignored; only an empty path ends the write with false.
    findAdapter([this, on, done = std::move(done)](const QString& path, std::optional<bool>) {
        if (path.isEmpty()) {
            if (done)
                done(false);
            return;
        }
        call(m_system, propertySet(bluezService, path, bluezAdapter, QStringLiteral("Powered"), on),
             [done](const QDBusMessage& reply) {
                 if (done)
                     done(reply.type() == QDBusMessage::ReplyMessage);
             });
    });
}

// Only GNOME and KDE Plasma have a writer every program may use; elsewhere
// the desktop's own settings are the place to change it. Empty where there
// is none, or its program is not installed.
QString LinuxSystemSwitches::darkWriterProgram() const {
    // The program is the same for dark and light, so the `true` has no effect on the name.
    const QString name = darkCommand(m_options.darkWriter.value_or(DarkWriter::None), true).first;
    if (name.isEmpty())
        return {};
    // darkProgram replaces only the program; the arguments still follow the writer. With None the
    // return above comes first, so a configured program is not used.
    return m_options.darkProgram.isEmpty() ? QStandardPaths::findExecutable(name) : m_options.darkProgram;
}

void LinuxSystemSwitches::writeDark(bool dark, Written done) {
    const QStringList arguments = darkCommand(m_options.darkWriter.value_or(DarkWriter::None), dark).second;
    const QString program = darkWriterProgram();
    if (program.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    // Owned by this object: destroying it while the program runs ends the program, and `done` is
    // not called.
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this, [process, done](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (done)
            done(status == QProcess::NormalExit && code == 0);
    });
    connect(process, &QProcess::errorOccurred, this, [process, done](QProcess::ProcessError error) {
        // A crash raises both errorOccurred and finished, so it is left to the handler above. Only
        // a failed start never reaches finished. This split keeps `done` to a single call.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        if (done)
            done(false);
    });
    // Started after both connections are made, so that an immediate failure is not missed.
    process->start(program, arguments);
}

void LinuxSystemSwitches::watchingStarted() {
    followSignals(true);
}

void LinuxSystemSwitches::watchingStopped() {
    followSignals(false);
}

// Calls must alternate, beginning with true, because each true creates new service watchers and
// stores them in the two members.
void LinuxSystemSwitches::followSignals(bool follow) {
    const QString changed = QStringLiteral("PropertiesChanged");
    if (follow) {
        // The empty path matches every object of the service, so changes on single devices and
        // adapters are reported too. The slot takes none of the signal's arguments.
        m_system.connect(nmService, {}, properties, changed, this, SLOT(onChanged()));
        m_system.connect(bluezService, {}, properties, changed, this, SLOT(onChanged()));
        m_system.connect(bluezService, {}, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                         QStringLiteral("InterfacesAdded"), this, SLOT(onChanged()));
        m_session.connect(notifyService, {}, properties, changed, this, SLOT(onChanged()));
        PortalSettings::follow(m_session, this, SLOT(onSettingChanged(QString, QString, QDBusVariant)), true);
        // A service that comes back (or goes) changes what can be read.
        m_systemNames = new QDBusServiceWatcher(this);
        m_systemNames->setConnection(m_system);
        m_systemNames->setWatchedServices({nmService, bluezService});
        m_sessionNames = new QDBusServiceWatcher(this);
        m_sessionNames->setConnection(m_session);
        m_sessionNames->setWatchedServices({portalService, notifyService});
        for (QDBusServiceWatcher* names : {m_systemNames, m_sessionNames})
            connect(names, &QDBusServiceWatcher::serviceOwnerChanged, this, &LinuxSystemSwitches::onChanged);
        return;
    }
    // A disconnect takes effect only with the same service, path, interface, name and slot as its
    // connect, so this list has to mirror the one above.
    m_system.disconnect(nmService, {}, properties, changed, this, SLOT(onChanged()));
    m_system.disconnect(bluezService, {}, properties, changed, this, SLOT(onChanged()));
    m_system.disconnect(bluezService, {}, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                        QStringLiteral("InterfacesAdded"), this, SLOT(onChanged()));
    m_session.disconnect(notifyService, {}, properties, changed, this, SLOT(onChanged()));
    PortalSettings::follow(m_session, this, SLOT(onSettingChanged(QString, QString, QDBusVariant)), false);
    delete m_systemNames;
    delete m_sessionNames;
    // Cleared so that the members never point at deleted watchers.
    m_systemNames = m_sessionNames = nullptr;
}

void LinuxSystemSwitches::onChanged() {
    // Nothing is announced when nobody is watching.
    if (watcherCount() > 0)
        Q_EMIT switchesChanged();
}

void LinuxSystemSwitches::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant&) {
    // The portal's signal covers all its settings, so only the two that readSwitches uses are let
    // through. The new value is ignored, since watchers read again.
    if ((nameSpace == appearance && key == colorScheme) || (nameSpace == notifications && key == showBanners))
        onChanged();
}

}  // namespace kelto
