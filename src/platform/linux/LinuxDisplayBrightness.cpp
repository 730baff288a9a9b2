/*
 * Reads, sets and watches display brightness, using the kernel's backlight files for a built-in
 * panel and DDC/CI for an external display. Panel values are read directly from files but written
 * through logind over D-Bus; DDC/CI exchanges run as jobs on a pool limited to one thread. Results
 * of both kinds return to this object through its event loop, so callbacks run after the request
 * has returned. The display name in a reading decides the route of a later write: the DDC prefix
 * selects the external path, and other names must match the current backlight.
 */
#include "platform/linux/LinuxDisplayBrightness.h"

#include "platform/linux/DdcClient.h"
#include "platform/linux/LinuxModules.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

// Small text attributes only: a value is a handful of digits.
std::optional<qint64> number(const QString& path) {
    // A file that cannot be opened and text that is not a whole number both give none, so callers
    // need one check.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 value = file.read(32).trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A lower rank is preferred: firmware, then platform, then the rest, which includes a device whose
// type cannot be read.
int typeRank(const QString& devicePath) {
    QFile file(devicePath + QStringLiteral("/type"));
    const QByteArray type = file.open(QIODevice::ReadOnly) ? file.read(32).trimmed() : QByteArray();
    if (type == "firmware")
        return 0;
    if (type == "platform")
        return 1;
    return 2;
}

std::unique_ptr<DdcClient> moduleDdcClient() {
    // The module may be absent, in which case there is no entry function and the client is null.
    // External reads then answer none and external writes report failure.
    const auto make = LinuxModules::entry<MakeDdcClient>(u"ddc", makeDdcClientSymbol);
    return std::unique_ptr<DdcClient>(make ? make() : nullptr);
}

}  // namespace

// The DDC/CI client, made on the first exchange; touched only on the DDC
// thread.
struct LinuxDisplayBrightness::Ddc {
    explicit Ddc(std::function<std::unique_ptr<DdcClient>()> maker) : make(std::move(maker)) {}

    std::function<std::unique_ptr<DdcClient>()> make;
    std::unique_ptr<DdcClient> client;
    bool made = false;

    DdcClient* get() {
        if (!made) {
            // Set before the outcome is known, so a maker that returns null is not tried again on
            // later exchanges.
            made = true;
            client = make ? make() : nullptr;
        }
        return client.get();
    }
};

LinuxDisplayBrightness::LinuxDisplayBrightness(const QDBusConnection& systemBus)
    : LinuxDisplayBrightness(systemBus, Options{}) {}

LinuxDisplayBrightness::LinuxDisplayBrightness(const QDBusConnection& systemBus, Options options)
    : m_bus(systemBus),
      m_options(std::move(options)),
      m_ddc(std::make_unique<Ddc>(m_options.ddc ? m_options.ddc : moduleDdcClient)),
      m_ddcThread(std::make_unique<QThreadPool>()) {
    // One thread makes the jobs run one at a time, so the client and its made flag need no lock
    // and two exchanges cannot overlap.
    m_ddcThread->setMaxThreadCount(1);
}

// Defined here, where Ddc is a complete type, because destroying a unique_ptr to it requires that.
LinuxDisplayBrightness::~LinuxDisplayBrightness() = default;

QString LinuxDisplayBrightness::backlight() const {
    const QDir root(m_options.root);
    QStringList devices = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Device names are kernel names, but the folder may be a test's.
    devices.removeIf([](const QString& name) { return name.contains(u'/') || name.startsWith(u'.'); });
    // The sort is stable, so devices of equal rank keep the name order of entryList(). The same
    // folder contents therefore give the same choice, which writeBrightness() relies on when it
    // compares names.
    std::stable_sort(devices.begin(), devices.end(), [&root](const QString& a, const QString& b) {
        return typeRank(root.filePath(a)) < typeRank(root.filePath(b));
    });
    return devices.isEmpty() ? QString() : devices.constFirst();
}

std::optional<BrightnessReading> LinuxDisplayBrightness::readNow() const {
    const QString device = backlight();
    if (device.isEmpty())
        return std::nullopt;
    const QString path = m_options.root + u'/' + device;
    BrightnessReading reading{.display = device, .builtIn = true, .level = std::nullopt};
    const std::optional<qint64> maximum = number(path + QStringLiteral("/max_brightness"));
    const std::optional<qint64> current = number(path + QStringLiteral("/brightness"));
    // A current value of 300 with a maximum of 1200 gives 0.25, and one above the maximum gives 1.
    // The maximum must be positive before it divides. If either file fails, the panel is still
    // reported, without a level.
    if (maximum && current && *maximum > 0 && *current >= 0)
        reading.level = float(std::min(*current, *maximum)) / float(*maximum);
    return reading;
}

void LinuxDisplayBrightness::readBrightness(BrightnessScope scope, Read done) {
    std::optional<BrightnessReading> panel = readNow();
    // A panel whose level cannot be read still counts as found, so external displays are asked
    // only when there is no backlight device at all.
    if (!panel && scope == BrightnessScope::AnyDisplay) {
        readExternal(std::move(done));
        return;
    }
    // The answer comes after the call returns, as every backend's does.
    QMetaObject::invokeMethod(this, [panel, done = std::move(done)] { done(panel); }, Qt::QueuedConnection);
}

// The answer is posted to this object, so it is dropped once it has gone.
void LinuxDisplayBrightness::readExternal(Read done) {
    m_ddcThread->start([this, ddc = m_ddc.get(), done = std::move(done)] {
        DdcClient* client = ddc->get();
        const std::optional<DdcClient::Reading> found = client ? client->firstBrightness() : std::nullopt;
        std::optional<BrightnessReading> reading;
        if (found)
            reading = BrightnessReading{.display = found->display, .builtIn = false, .level = found->level};
        QMetaObject::invokeMethod(this, [reading, done] { done(reading); }, Qt::QueuedConnection);
    });
}

void LinuxDisplayBrightness::writeExternal(const QString& display, float level, Written done) {
    // The name and level are copied into the job because it runs after this call has returned. The
    // level is clamped to 0 to 1 before it reaches the client.
    m_ddcThread->start([this, ddc = m_ddc.get(), display, level, done = std::move(done)] {
        DdcClient* client = ddc->get();
        const bool ok = client && client->setBrightness(display, std::clamp(level, 0.0f, 1.0f));
        QMetaObject::invokeMethod(this, [this, ok, done] { wrote(ok, done); }, Qt::QueuedConnection);
    });
}

// Both write paths end here. The caller's callback runs before the signal, and a failed write
// emits none. An external display has no watched file, so this signal is how watchers hear of a
// write to it.
void LinuxDisplayBrightness::wrote(bool ok, const Written& done) {
    if (done)
        done(ok);
    if (ok && watcherCount() > 0)
        Q_EMIT brightnessChanged();
}

void LinuxDisplayBrightness::writeBrightness(const QString& display, float level, Written done) {
    if (display.startsWith(QLatin1String(ddcDisplayPrefix))) {
        writeExternal(display, level, std::move(done));
        return;
    }
    const QString path = m_options.root + u'/' + display;
    const std::optional<qint64> maximum = number(path + QStringLiteral("/max_brightness"));
    // The name must be the backlight that would be chosen now, so a name from an earlier reading
    // fails once the choice has changed. The failure is posted, like the other results.
    if (display != backlight() || !maximum || *maximum <= 0) {
        QMetaObject::invokeMethod(this, [done = std::move(done)] { if (done) done(false); }, Qt::QueuedConnection);
        return;
    }
    const double clamped = std::clamp(double(level), 0.0, 1.0);
    // Rounds to the nearest step: 0.5 of a maximum of 255 is 127.5 and becomes 128. The type
    // matters too, since logind's SetBrightness takes an unsigned 32-bit number as its last
    // argument.
    const auto value = uint(std::lround(clamped * double(*maximum)));
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), m_options.session,
                                                       QStringLiteral("org.freedesktop.login1.Session"),
                                                       QStringLiteral("SetBrightness"));
    call << QStringLiteral("backlight") << display << value;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_options.timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                wrote(!finished->isError(), done);
            });
}

void LinuxDisplayBrightness::watchingStarted() {
    // The device is chosen once, when watching starts. Without a panel there is no file to watch,
    // and changes come only from writes made through this object.
    const QString device = backlight();
    if (device.isEmpty())
        return;
    m_files = new QFileSystemWatcher(this);
    m_files->addPath(m_options.root + u'/' + device + QStringLiteral("/brightness"));
    connect(m_files, &QFileSystemWatcher::fileChanged, this, [this] {
        // The signal carries no level, so a listener has to read the brightness again.
        if (watcherCount() > 0)
            Q_EMIT brightnessChanged();
    });
}

void LinuxDisplayBrightness::watchingStopped() {
    // Deleting the watcher also ends its connection. With the pointer reset, a repeated stop
    // deletes null, which does nothing.
    delete m_files;
    m_files = nullptr;
}

}  // namespace kelto
