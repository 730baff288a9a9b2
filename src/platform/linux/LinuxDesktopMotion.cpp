#include "platform/linux/LinuxDesktopMotion.h"

#include "core/AppPaths.h"
#include "core/BoundedRead.h"
#include "core/Log.h"
#include "platform/linux/PortalSettings.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <cmath>

namespace kelto {

namespace {
const QString kdeGlobalsName = QStringLiteral("/kdeglobals");
// A kdeglobals file holds a few kilobytes; what lies beyond this is not read.
constexpr qint64 kMaxKdeGlobalsBytes = 1 << 20;

// An animation speed factor: a number, or a number as text (KDE's portal
// backend hands its settings over as text), finite and at least 0.
std::optional<double> speedFactor(const QVariant& value) {
    bool ok = false;
    double factor = 0;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
        factor = value.toDouble(&ok);
        break;
    case QMetaType::QString:
        factor = value.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    if (!ok || !std::isfinite(factor) || factor < 0)
        return std::nullopt;
    return factor;
}

// GNOME's switch: animations off means reduce motion.
std::optional<bool> reduceFromEnableAnimations(const QVariant& value) {
    if (value.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return !value.toBool();
}

// KDE's speed: 0 ("instant") means reduce motion.
std::optional<bool> reduceFromSpeedFactor(const QVariant& value) {
    const std::optional<double> factor = speedFactor(value);
    if (!factor)
        return std::nullopt;
    return *factor == 0;
}

struct PortalKey {
    QString nameSpace;
    QString key;
    std::optional<bool> (*reduce)(const QVariant& value);
};

// In rank order, as LinuxDesktopMotion::Source.
const std::array<PortalKey, 2>& portalKeys() {
    static const std::array<PortalKey, 2> keys{{
        {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
         reduceFromEnableAnimations},
        {QStringLiteral("org.kde.kdeglobals.KDE"), QStringLiteral("AnimationDurationFactor"), reduceFromSpeedFactor},
    }};
    return keys;
}

// A group header or a key with KConfig's option markers ("[$i]", "[$e]")
// taken off its end.
QByteArray withoutOptionMarkers(QByteArray text) {
    while (text.endsWith(']')) {
        const qsizetype open = text.lastIndexOf("[$");
        if (open < 0 || text.indexOf(']', open) != text.size() - 1)
            break;
        text.truncate(open);
        text = text.trimmed();
    }
    return text;
}
}  // namespace

LinuxDesktopMotion::LinuxDesktopMotion(QDBusConnection sessionBus, QString configHome, int timeoutMs)
    : m_bus(std::move(sessionBus)),
      m_configHome(configHome.isEmpty() ? AppPaths::configHome() : std::move(configHome)), m_timeoutMs(timeoutMs) {
    static_assert(int(Source::PortalKde) + 1 == kPortalKeys, "one portal source per portal key");
    subscribe(true);
    readPortal(0, false);
}

LinuxDesktopMotion::~LinuxDesktopMotion() { subscribe(false); }

bool LinuxDesktopMotion::subscribe(bool connect) {
    return PortalSettings::follow(m_bus, this, SLOT(onSettingChanged(QString, QString, QDBusVariant)), connect);
}

std::optional<double> LinuxDesktopMotion::kdeAnimationFactor(const QByteArray& kdeglobals) {
    std::optional<double> factor;
    bool inKdeGroup = false;
    for (const QByteArray& rawLine : kdeglobals.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inKdeGroup = withoutOptionMarkers(line) == "[KDE]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inKdeGroup || equals < 0 || withoutOptionMarkers(line.left(equals).trimmed()) != "AnimationDurationFactor")
            continue;
        factor = speedFactor(QString::fromUtf8(line.mid(equals + 1)));
    }
    return factor;
}

void LinuxDesktopMotion::readPortal(int index, bool legacyRead) {
    const PortalKey& key = portalKeys()[size_t(index)];
    const QDBusMessage call = PortalSettings::readCall(key.nameSpace, key.key, legacyRead);
    const int announced = m_announced[size_t(index)];
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, index, legacyRead, announced](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // The portal announced this key since: what it said then is newer.
                if (m_announced[size_t(index)] != announced)
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (reply.isError()) {
                    if (PortalSettings::serviceMissing(reply.error())) {
                        followKdeGlobals();
                        return;
                    }
                    // A portal before version 2 has only Read.
                    if (!legacyRead && PortalSettings::readOneUnknown(reply.error())) {
                        readPortal(index, true);
                        return;
                    }
                } else if (const std::optional<bool> reduce =
                               portalKeys()[size_t(index)].reduce(PortalSettings::unwrapped(reply.value().variant()))) {
                    adopt(Source(index), *reduce);
                    return;
                }
                // No such key, or not of its type: the next source.
                if (index + 1 < kPortalKeys)
                    readPortal(index + 1, legacyRead);
                else
                    followKdeGlobals();
            });
}

void LinuxDesktopMotion::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
    for (int index = 0; index < kPortalKeys; ++index) {
        const PortalKey& portalKey = portalKeys()[size_t(index)];
        if (portalKey.nameSpace != nameSpace || portalKey.key != key)
            continue;
        if (const std::optional<bool> reduce = portalKey.reduce(PortalSettings::unwrapped(value.variant()))) {
            ++m_announced[size_t(index)];
            adopt(Source(index), *reduce);
        }
        return;
    }
}

void LinuxDesktopMotion::followKdeGlobals() {
    if (!m_kdeGlobalsWatch) {
        m_kdeGlobalsWatch = new QFileSystemWatcher(this);
        connect(m_kdeGlobalsWatch, &QFileSystemWatcher::directoryChanged, this, &LinuxDesktopMotion::readKdeGlobals);
        connect(m_kdeGlobalsWatch, &QFileSystemWatcher::fileChanged, this, &LinuxDesktopMotion::readKdeGlobals);
        if (QFileInfo(m_configHome).isDir())
            m_kdeGlobalsWatch->addPath(m_configHome);
    }
    readKdeGlobals();
}

void LinuxDesktopMotion::readKdeGlobals() {
    // A portal key answered since.
    if (m_source < Source::KdeGlobals)
        return;
    // The watch on the file itself sees writes in place; a replaced file is
    // a new one, so it is watched anew on every read.
    const QString path = m_configHome + kdeGlobalsName;
    if (m_kdeGlobalsWatch->files().contains(path))
        m_kdeGlobalsWatch->removePath(path);
    const std::optional<BoundedRead::Part> head = BoundedRead::head(path, kMaxKdeGlobalsBytes);
    if (!head) {
        if (m_source == Source::KdeGlobals)
            adopt(Source::None, false);
        return;
    }
    m_kdeGlobalsWatch->addPath(path);
    // Without the key KDE animates at its normal speed.
    const double factor = kdeAnimationFactor(head->bytes).value_or(1.0);
    adopt(Source::KdeGlobals, factor == 0);
}

void LinuxDesktopMotion::adopt(Source source, bool reduce) {
    // A source of higher rank has answered; `None` only replaces the file.
    if (source == Source::None ? m_source != Source::KdeGlobals : source > m_source)
        return;
    const bool wasAvailable = isAvailable();
    const bool wasReduced = m_reduce;
    if (source != m_source)
        qCDebug(logPlatform, "desktop motion: source %d, reduce %d", int(source), int(reduce));
    m_source = source;
    m_reduce = source != Source::None && reduce;
    if (m_reduce != wasReduced)
        Q_EMIT reduceMotionChanged(m_reduce);
    if (isAvailable() != wasAvailable)
        Q_EMIT availabilityChanged(isAvailable());
}

}  // namespace kelto
