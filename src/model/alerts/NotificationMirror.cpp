/*
 * Turns the desktop notifications a monitor observes into a newest-first list and into bubble
 * alerts. apply() reads the stored switch and starts or stops the monitor; the monitor's started
 * signal sets the state, and its observed signal feeds take(). That builds a plain-text item,
 * drops empty and repeated ones, puts the rest at the front of the list and, for those that do not
 * stay on the desktop, posts an alert. The alert carries the item's id, by which open() finds the
 * item again and launches its application.
 */
#include "model/alerts/NotificationMirror.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/DragLog.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "platform/AppDirectory.h"

#include <QCryptographicHash>
#include <QIcon>
#include <QRegularExpression>

#include <algorithm>

namespace kelto {

namespace {
constexpr qsizetype mostItems = 30;
constexpr qsizetype mostSeen = 200;
constexpr qint64 identityBucketSeconds = 10;
constexpr double alertDuration = 4.0;
constexpr int appIconPixels = 64;

// Stable, so items taken at the same moment keep the order they came in.
void sortNewestFirst(QList<MirroredNotification>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const MirroredNotification& a, const MirroredNotification& b) { return a.date > b.date; });
}

QString decodedEntity(const QString& name) {
    if (name == QLatin1String("lt"))
        return QStringLiteral("<");
    if (name == QLatin1String("gt"))
        return QStringLiteral(">");
    if (name == QLatin1String("amp"))
        return QStringLiteral("&");
    if (name == QLatin1String("quot"))
        return QStringLiteral("\"");
    if (name == QLatin1String("apos"))
        return QStringLiteral("'");
    // The name comes without "&" and ";": "#x41" is read from its third character in base 16 and
    // "#65" from its second in base 10, and both give "A".
    const bool hex = name.startsWith(QLatin1String("#x"));
    bool ok = false;
    const uint code = QStringView(name).mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, values beyond the Unicode range and lone surrogates are not characters, so the entity
    // is put back as it was written: "#xD800" returns "&#xD800;".
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString(u'&' % name % u';');
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

// Notification bodies may carry the desktop's light markup (bold, italic,
// links, images); the notch draws plain text, so tags go and entities are
// decoded, each once.
QString plainTextOf(const QString& markup) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(lt|gt|amp|quot|apos|#[0-9]{1,7}|#x[0-9A-Fa-f]{1,6});"));
    QString text = markup;
    // Tags must go before entities are decoded: "&lt;b&gt;" then ends up as the visible text "<b>"
    // instead of being removed as a tag.
    text.remove(tag);
    QString plain;
    qsizetype copied = 0;
    // One pass over the tag-free text, copying what lies between matches. Decoded output is not
    // scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        plain += QStringView(text).mid(copied, match.capturedStart() - copied);
        plain += decodedEntity(match.captured(1));
        copied = match.capturedEnd();
    }
    plain += QStringView(text).mid(copied);
    return plain;
}

NotificationMirror::State stateFor(NotificationMonitor::Status status) {
    switch (status) {
    case NotificationMonitor::Status::Watching:
        return NotificationMirror::State::Listening;
    case NotificationMonitor::Status::Refused:
        return NotificationMirror::State::NeedsAccess;
    case NotificationMonitor::Status::NoBus:
        return NotificationMirror::State::NoNotificationCenter;
    case NotificationMonitor::Status::Failed:
        break;
    }
    return NotificationMirror::State::Failed;
}
}  // namespace

// The given items are sorted before the cut, so the oldest are the ones dropped. Connecting does
// not start the monitor; that takes a call to apply().
NotificationMirror::NotificationMirror(Defaults& defaults, Clock& clock, AlertCenter& alerts,
                                       NotificationMonitor& monitor, AppDirectory* apps,
                                       QList<MirroredNotification> items, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_clock(clock),
      m_alerts(alerts),
      m_monitor(monitor),
      m_apps(apps),
      m_items(std::move(items)) {
    sortNewestFirst(m_items);
    if (m_items.size() > mostItems)
        m_items.resize(mostItems);
    connect(&m_monitor, &NotificationMonitor::started, this, &NotificationMirror::onStarted);
    connect(&m_monitor, &NotificationMonitor::observed, this, &NotificationMirror::take);
}

NotificationMirror::~NotificationMirror() {
    m_monitor.stop();
}

QString NotificationMirror::stateName(State state) {
    switch (state) {
    case State::Off:
        return QStringLiteral("off");
    case State::NeedsAccess:
        return QStringLiteral("needsAccess");
    case State::NoNotificationCenter:
        return QStringLiteral("noNotificationCenter");
    case State::Failed:
        return QStringLiteral("failed");
    case State::Listening:
        return QStringLiteral("listening");
    }
    return {};
}

// Equal app, title and body give the same id within one ten-second span of the clock. The spans
// are fixed, not counted from the first notification: seconds 100 and 109 share bucket 10, while
// 109 and 110 fall into 10 and 11. The separator keeps "ab" with "c" apart from "a" with "bc". The
// first 8 bytes of the hash make an id of 16 hex digits.
QString NotificationMirror::identity(const QString& app, const QString& title, const QString& body,
                                     const QDateTime& now) {
    const qint64 bucket = now.toSecsSinceEpoch() / identityBucketSeconds;
    const QString key(app % u'\x01' % title % u'\x01' % body % u'\x01' % QString::number(bucket));
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(8).toHex());
}

// The list is taken as given, without the constructor's sorting or cut. The seen ids stay, so a
// notification removed here is not let in again by a repeat with the same id.
void NotificationMirror::setItems(QList<MirroredNotification> items) {
    m_items = std::move(items);
    Q_EMIT itemsChanged();
}

void NotificationMirror::apply() {
    if (switchedOn()) {
        start();
        return;
    }
    stop();
    setState(State::Off);
}

// Stops first, so applying the settings while already watching begins a new watch; onStarted()
// then brings the outcome.
void NotificationMirror::start() {
    stop();
    // The state keeps its old value until the desktop answered: it never
    // claims to listen before watching really began.
    m_monitor.start();
}

void NotificationMirror::stop() {
    m_monitor.stop();
}

// An unchanged state is neither logged nor signalled, so restarting a watch that succeeds again
// stays silent.
void NotificationMirror::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    DragLog::note(QString(QStringLiteral("mirror: ") % stateName(state)));
    Q_EMIT stateChanged(state);
}

void NotificationMirror::onStarted(NotificationMonitor::Status status) {
    setState(stateFor(status));
}

bool NotificationMirror::switchedOn() const {
    return NotchSettings::mirrorNotifications.value(m_defaults);
}

// The switch is read for each notification, so turning it off takes effect even before apply()
// stops the monitor. The checks run in order: a notification without title and body is dropped
// before its id is remembered, and a repeat before it reaches the list.
void NotificationMirror::take(const ObservedNotification& notification) {
    if (!switchedOn() || m_state != State::Listening)
        return;
    const MirroredNotification item = itemFor(notification);
    if (item.title.isEmpty() && item.body.isEmpty())
        return;
    if (!remember(item.id))
        return;
    m_items.prepend(item);
    // The new item is at the front, so the cut takes the oldest from the end.
    if (m_items.size() > mostItems)
        m_items.resize(mostItems);
    Q_EMIT itemsChanged();
    if (!item.isAlert)
        announce(item);
}

MirroredNotification NotificationMirror::itemFor(const ObservedNotification& notification) const {
    MirroredNotification item;
    item.app = notification.appName;
    item.title = notification.summary;
    item.body = plainTextOf(notification.body);
    item.date = m_clock.now();
    item.isAlert = notification.critical;
    // The desktop entry is kept only when it names an installed application; an empty appId later
    // means no icon and nothing to launch.
    if (m_apps && !notification.desktopEntry.isEmpty() && m_apps->isInstalled(notification.desktopEntry))
        item.appId = notification.desktopEntry;
    // Comes last because the id is built from the fields set above, with the body already in plain
    // text.
    item.id = identity(item.app, item.title, item.body, item.date);
    return item;
}

// Returns whether the id is new. Ids are kept oldest first, so the 201st pushes out the first; the
// memory is longer than the list, so an item cut from the list still counts as seen.
bool NotificationMirror::remember(const QString& id) {
    if (m_seen.contains(id))
        return false;
    m_seen.append(id);
    if (m_seen.size() > mostSeen)
        m_seen.remove(0, m_seen.size() - mostSeen);
    return true;
}

void NotificationMirror::announce(const MirroredNotification& item) {
    const bool hidePreview = NotchSettings::mirrorHidePreview.value(m_defaults);
    NotchAlert alert;
    alert.symbol = QStringLiteral("bell.fill");
    // With app "Chat", title "Hello" and body "Hi" the bubble reads "Hello" over "Chat · Hi".
    // Without a title it reads "Chat" over "Hi", the name not being repeated. With previews hidden
    // it reads "Chat" over a fixed text, and neither title nor body appears.
    alert.title = hidePreview || item.title.isEmpty() ? item.app : item.title;
    if (hidePreview) {
        alert.subtitle = L("Neue Mitteilung");
    } else {
        QStringList parts;
        if (!item.app.isEmpty() && item.app != alert.title)
            parts << item.app;
        const QString text = item.body.isEmpty() ? item.subtitle : item.body;
        if (!text.isEmpty())
            parts << text;
        alert.subtitle = parts.join(QStringLiteral(" \u00B7 "));
    }
    alert.tint = NotchAlert::Tint::White;
    alert.duration = alertDuration;
    alert.appIcon = appIcon(item, appIconPixels);
    // Makes a click on the bubble open this item: AlertCenter::act() hands the id to its mirror
    // opener.
    alert.mirrorId = item.id;
    m_alerts.post(alert);
}

// A null image means no icon: there is no application directory or the sender is not known to be
// installed.
QImage NotificationMirror::appIcon(const MirroredNotification& item, int pixels) const {
    if (!m_apps || item.appId.isEmpty())
        return {};
    return m_apps->icon(item.appId).pixmap(pixels, pixels).toImage();
}

void NotificationMirror::open(const MirroredNotification& item) {
    // The desktop's banner cannot be pressed from here, so opening always
    // goes to the application.
    if (!m_apps || item.appId.isEmpty()) {
        DragLog::note(QStringLiteral("mirror: banner gone, no app known"));
        return;
    }
    DragLog::note(QStringLiteral("mirror: banner gone, opening the app"));
    m_apps->launch(item.appId);
}

void NotificationMirror::open(const QString& id) {
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&](const MirroredNotification& item) { return item.id == id; });
    // An id that is no longer listed, for example after newer items pushed it out, is ignored.
    if (found != m_items.cend())
        open(*found);
}

}  // namespace kelto
