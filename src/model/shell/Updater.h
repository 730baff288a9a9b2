#pragma once

#include "core/ClockTimer.h"
#include "model/shell/UpdateChannel.h"
#include "model/shell/UpdateFeed.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace kelto {

class Clock;
class Defaults;
class Workspace;

// Keeps the program informed about new versions. The public build reads the
// update feed (see UpdateFeed for its format) once a day while the automatic
// check is on, and whenever the user asks; a newer version is named to the
// user, and opening it opens its download page in the browser. Nothing that
// the feed names is downloaded or run by the program. A preview build never
// looks for updates.
//
// A check the user asked for shows what it finds at once: a newer version's
// page opens. A daily check that finds a newer version publishes it as the
// available version and asks for a reminder (reminderRequested); the next
// check() opens its page and clears it, as the user has now seen it.
//
// Settings, in Defaults:
//   "keltoUpdateAutomaticChecks"  bool, the daily check (on when unset);
//   "keltoUpdateLastCheck"        double, seconds since 2001-01-01 UTC of the
//                                 last check that read the feed.
class Updater : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::hours checkInterval{24};

    struct Setup {
        UpdateChannel channel = UpdateChannel::Preview;
        QUrl feed;
        QString installedVersion;
        UpdateFeed::Transport transport = UpdateFeed::Transport::HttpsOnly;
        std::chrono::milliseconds fetchTimeout = UpdateFeed::defaultTimeout;
        // Under a test harness the daily check never starts.
        bool underTestHarness = false;
    };

    // New versions' pages open through `workspace`; the daily check runs on
    // `clock`, which must outlive the updater.
    Updater(const Setup& setup, Defaults& defaults, const Clock& clock, Workspace& workspace,
            QObject* parent = nullptr);

    // The setup of this build: its channel and feed, and version().
    static Setup buildSetup();
    // The version of this build; empty when the build names none.
    static QString version();

    UpdateChannel channel() const { return m_channel; }
    // The version the available one is compared with (version() for the
    // program's own updater).
    QString installedVersion() const { return m_installedVersion; }

    // Whether check() can look for an update now: only in the public channel
    // with a usable feed, and not while a check the user asked for runs.
    bool canCheck() const;
    // Whether a check, daily or asked for, is reading the feed.
    bool isChecking() const { return m_running != Running::Nothing; }
    // A newer version that waits for the user, found by a daily check.
    std::optional<QString> availableVersion() const;
    // When the feed was last read; none in the preview channel.
    std::optional<QDateTime> lastCheck() const;
    bool automaticChecks() const;
    void setAutomaticChecks(bool on);
    // When the next daily check is due: a day after the later of the last
    // check and the last failed attempt; now when there was neither.
    QDateTime nextAutomaticCheck() const;

    // Starts the daily checks of the public channel. Does nothing in the
    // preview channel and under a test host (XCTestConfigurationFilePath set).
    void start();
    // Preview channel: asks for the general settings page. Public channel:
    // opens the page of the available version when one waits, otherwise
    // looks for an update now (a daily check that is running gives way).
    void check();

Q_SIGNALS:
    void canCheckChanged(bool canCheck);
    void availableVersionChanged();
    void lastCheckChanged();
    void automaticChecksChanged(bool on);
    // A daily check found `version`: remind the user; the reminder's action
    // is check().
    void reminderRequested(const QString& version);
    // The preview channel's check(): show the general settings page.
    void generalSettingsRequested();

private:
    enum class Running { Nothing, DailyCheck, UserCheck };

    void begin(Running kind);
    void setRunning(Running kind);
    void takeEntry(const UpdateFeedEntry& entry);
    void takeFailure();
    void setAvailable(std::optional<UpdateFeedEntry> entry);
    void openAvailableUpdate();
    void openPage(const QUrl& page);
    void automaticChecksSwitched();
    void scheduleDailyCheck();
    void dailyCheckDue();

    const UpdateChannel m_channel;
    const bool m_underTestHarness;
    const QString m_installedVersion;
    Defaults& m_defaults;
    const Clock& m_clock;
    Workspace& m_workspace;
    UpdateFeed* m_feed = nullptr;  // public channel only
    Running m_running = Running::Nothing;
    bool m_started = false;
    std::optional<UpdateFeedEntry> m_available;
    QDateTime m_lastAttempt;
    std::unique_ptr<ClockTimer> m_dailyTimer;
};

}  // namespace kelto
