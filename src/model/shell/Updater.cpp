/*
 * Runs two kinds of update check over one feed: a timed daily one and one the user asks for. A
 * check starts in begin(), ends in takeEntry() or takeFailure(), and both endings reset m_running
 * and plan the next daily check. m_running decides how an answer is used: a user check opens the
 * page at once, a daily one stores the entry and asks for a reminder. The stored entry, the stored
 * check time and the last attempt are the state that the next check builds on.
 */
#include "model/shell/Updater.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Defaults.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/UpdateVersion.h"
#include "platform/Workspace.h"


#include <algorithm>

namespace kelto {

namespace {

// The daily timer wakes at least this often and compares the wall clock with
// the due time, so a suspend or a clock change delays a check by an hour at most.
constexpr qint64 kLongestTimerWaitMs = 60 * 60 * 1000;

}  // namespace

// The settings are watched in both channels, but the feed is created for the public channel alone.
// Code that uses m_feed must therefore first rule out the preview channel, directly or through
// m_started.
Updater::Updater(const Setup& setup, Defaults& defaults, const Clock& clock, Workspace& workspace, QObject* parent)
    : QObject(parent),
      m_channel(setup.channel),
      m_underTestHarness(setup.underTestHarness),
      m_installedVersion(setup.installedVersion),
      m_defaults(defaults),
      m_clock(clock),
      m_workspace(workspace),
      m_dailyTimer(clock.makeTimer()) {
    connect(m_dailyTimer.get(), &ClockTimer::timeout, this, &Updater::dailyCheckDue);
    ShellSettings::automaticUpdateChecks.watch(m_defaults, this, [this] { automaticChecksSwitched(); });
    ShellSettings::lastUpdateCheck.watch(m_defaults, this, [this] {
        if (m_channel == UpdateChannel::Public)
            Q_EMIT lastCheckChanged();
    });
    if (m_channel != UpdateChannel::Public)
        return;
    m_feed = new UpdateFeed(setup.feed, setup.transport, setup.fetchTimeout, this);
    // An unusable feed is only logged here; canCheck() then stays false and scheduleDailyCheck()
    // leaves the timer stopped.
    if (!m_feed->isUsable())
        qCWarning(logUpdater, "The public build has no https update feed address; it cannot look for updates");
    connect(m_feed, &UpdateFeed::fetched, this, &Updater::takeEntry);
    connect(m_feed, &UpdateFeed::failed, this, &Updater::takeFailure);
}

Updater::Setup Updater::buildSetup() {
    Setup setup;
    setup.channel = updateChannelFromSetting(QStringLiteral(KELTO_UPDATE_CHANNEL));
    // Strict mode makes a malformed address an invalid URL instead of letting Qt repair it.
    setup.feed = QUrl(QStringLiteral(KELTO_UPDATE_FEED), QUrl::StrictMode);
    setup.installedVersion = version();
    return setup;
}

QString Updater::version() {
    return QStringLiteral(KELTO_VERSION);
}

bool Updater::canCheck() const {
    // A running daily check does not block the user, so only UserCheck counts here.
    return m_feed && m_feed->isUsable() && m_running != Running::UserCheck;
}

std::optional<QString> Updater::availableVersion() const {
    if (!m_available)
        return std::nullopt;
    return m_available->version;
}

std::optional<QDateTime> Updater::lastCheck() const {
    if (m_channel != UpdateChannel::Public)
        return std::nullopt;
    const std::optional<double> stored = ShellSettings::lastUpdateCheck.value(m_defaults);
    if (!stored)
        return std::nullopt;
    return Dates::fromReferenceSeconds(*stored);
}

bool Updater::automaticChecks() const {
    return ShellSettings::automaticUpdateChecks.value(m_defaults);
}

void Updater::setAutomaticChecks(bool on) {
    ShellSettings::automaticUpdateChecks.set(m_defaults, on);
}

// Failed attempts live only in m_lastAttempt, so after a restart the stored check alone counts.
// With a stored check on Monday 09:00 and a failed attempt on Tuesday 09:00, the next check is due
// on Wednesday 09:00.
QDateTime Updater::nextAutomaticCheck() const {
    const QDateTime now = m_clock.now();
    QDateTime latest = m_lastAttempt;
    if (const std::optional<QDateTime> last = lastCheck(); last && (!latest.isValid() || *last > latest))
        latest = *last;
    if (!latest.isValid())
        return now;
    // A check dated in the future (the clock was set back) counts as now.
    return std::min(latest, now).addSecs(std::chrono::seconds(checkInterval).count());
}

void Updater::start() {
    if (m_channel != UpdateChannel::Public || m_underTestHarness)
        return;
    // Set only in the public channel, so a true m_started implies that m_feed exists.
    m_started = true;
    scheduleDailyCheck();
}

void Updater::check() {
    if (m_channel != UpdateChannel::Public) {
        Q_EMIT generalSettingsRequested();
        return;
    }
    // A waiting version is opened before canCheck() is asked, so this needs no new read of the
    // feed.
    if (m_available) {
        openAvailableUpdate();
        return;
    }
    if (canCheck())
        begin(Running::UserCheck);
}

void Updater::begin(Running kind) {
    // The kind is set before the fetch, as takeEntry() reads it to decide what to do with the
    // answer.
    setRunning(kind);
    m_feed->fetch();
}

// Compares the answer of canCheck() before and after the change, so moving from Nothing to
// DailyCheck emits nothing, while entering or leaving UserCheck does with a usable feed.
void Updater::setRunning(Running kind) {
    const bool couldCheck = canCheck();
    m_running = kind;
    if (canCheck() != couldCheck)
        Q_EMIT canCheckChanged(canCheck());
}

void Updater::takeEntry(const UpdateFeedEntry& entry) {
    // Must be copied before setRunning() clears it.
    const Running kind = m_running;
    setRunning(Running::Nothing);
    m_lastAttempt = m_clock.now();
    ShellSettings::lastUpdateCheck.set(m_defaults, Dates::toReferenceSeconds(m_lastAttempt));
    const bool newer = UpdateVersion::isNewer(entry.version, m_installedVersion);
    if (kind == Running::UserCheck) {
        // The user is waiting for the answer: show the update at once.
        if (newer)
            openPage(entry.page);
    } else {
        // Nothing newer clears a version stored by an earlier daily check. The entry is stored
        // before the reminder is requested, so that a check() made from the reminder finds it.
        setAvailable(newer ? std::optional(entry) : std::nullopt);
        if (newer)
            Q_EMIT reminderRequested(entry.version);
    }
    scheduleDailyCheck();
}

void Updater::takeFailure() {
    setRunning(Running::Nothing);
    // The attempt pushes the next daily check back by a day, but the stored check time stays, as
    // the feed was not read.
    m_lastAttempt = m_clock.now();
    scheduleDailyCheck();
}

void Updater::setAvailable(std::optional<UpdateFeedEntry> entry) {
    // Compared before the entry is replaced. A new entry with the same version but another page is
    // stored without a signal.
    const bool versionChanged = availableVersion() != (entry ? std::optional(entry->version) : std::nullopt);
    m_available = std::move(entry);
    if (versionChanged)
        Q_EMIT availableVersionChanged();
}

void Updater::openAvailableUpdate() {
    // Needs an available version. The page is copied first because setAvailable() empties
    // m_available.
    const QUrl page = m_available->page;
    setAvailable(std::nullopt);
    openPage(page);
}

void Updater::openPage(const QUrl& page) {
    if (!m_workspace.openUrl(page))
        qCWarning(logUpdater, "The download page of the new version could not be opened");
}

void Updater::automaticChecksSwitched() {
    // Switching off cancels only a daily check; one the user asked for runs on.
    if (!automaticChecks() && m_running == Running::DailyCheck) {
        m_feed->cancel();
        setRunning(Running::Nothing);
    }
    scheduleDailyCheck();
    Q_EMIT automaticChecksChanged(automaticChecks());
}

void Updater::scheduleDailyCheck() {
    m_dailyTimer->stop();
    // m_started is tested first because m_feed is null in the preview channel.
    if (!m_started || !automaticChecks() || !m_feed->isUsable())
        return;
    // An overdue check gives a wait of 0. One due in 90 minutes waits 60, finds in dailyCheckDue()
    // that it is early, and then waits the remaining 30.
    const qint64 untilDue = m_clock.now().msecsTo(nextAutomaticCheck());
    m_dailyTimer->start(double(std::clamp<qint64>(untilDue, 0, kLongestTimerWaitMs)) / 1000);
}

void Updater::dailyCheckDue() {
    // A running check schedules the next one when it ends.
    if (m_running != Running::Nothing)
        return;
    if (m_clock.now() < nextAutomaticCheck())
        return scheduleDailyCheck();
    begin(Running::DailyCheck);
}

}  // namespace kelto
