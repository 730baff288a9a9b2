#pragma once

#include "core/SerialQueue.h"
#include "model/batteries/BatteryDevice.h"
#include "model/batteries/BatteryHistory.h"
#include "model/batteries/CompanionBatteryReading.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <optional>

namespace kelto {

class BatteryReadingSource;
class Clock;
class NotchPages;
class PowerSources;
class SleepWatch;
class WorkPool;
struct PowerSnapshot;

// Every battery the program shows, in display order: the computer's own
// power sources first (the internal battery before any UPS), then the
// companion phone's and watch's readings (the phone first), then the
// Bluetooth accessories' readings. The power sources are read when recording
// is switched on, on every power-source change while recording, on waking,
// and whenever a view asks (refresh()); nothing polls. Recording is on while
// some page holds the battery widget: each completed read then adds the
// internal battery to the seven-day history, which is kept in a file of its
// own. Main thread.
class BatteryStore : public QObject {
    Q_OBJECT

public:
    struct Services {
        PowerSources& powerSources;
        SleepWatch& sleepWatch;
        Clock& clock;
        WorkPool& pool;  // loads the history file
    };

    // `historyFile` none: the history is neither loaded nor saved. A given
    // `history` is taken as it is and the file is not read.
    BatteryStore(Services services, std::optional<QString> historyFile, QList<BatteryDevice> devices = {},
                 std::optional<BatteryHistory> history = std::nullopt, QObject* parent = nullptr);
    ~BatteryStore() override;

    // $XDG_DATA_HOME/kelto/BatteryHistory.json.
    static QString defaultHistoryFile();
    static constexpr qint64 maxHistoryFileBytes = 2'000'000;

    // Follows `pages` from now on: recording is on exactly while a page holds
    // the battery widget. The readings of the companion devices and of the
    // accessories are merged as they change, recording or not. Only the
    // first call wires anything.
    void watch(NotchPages& pages, BatteryReadingSource* companions = nullptr,
               BatteryReadingSource* accessories = nullptr);

    // Sets the date to now and, unless a read is already under way, reads the
    // power sources.
    void refresh();
    // Rebuilds the device list from the lists held, leaving out readings that
    // fail their checks or have grown too old; publishes it every time.
    void mergeDevices();

    const QList<BatteryDevice>& devices() const { return m_devices; }
    const BatteryHistory& history() const { return m_history; }
    // The reference time of the views; every refresh sets it, and a view's
    // minute tick may too.
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);
    // A refresh has completed at least once (or the history came with the store).
    bool ready() const { return m_ready; }
    // The last completed refresh could not read the power sources at all.
    bool readFailed() const { return m_readFailed; }
    // The last attempt to write the history file failed.
    bool saveFailed() const { return m_saveFailed; }
    // What a view shows in place of the batteries: that they are being read
    // (before the first completed refresh), that they could not be read, or
    // that there is none; empty once batteries are known.
    QString notice() const;
    bool recording() const { return m_enabled; }
    bool refreshing() const { return m_refreshing; }
    QString session() const { return m_session; }

    // Blocks until every save asked for so far has been written (tests, quit).
    void waitForSaves();

Q_SIGNALS:
    void devicesChanged();
    void historyChanged();
    void dateChanged();
    void readyChanged();
    void readFailedChanged();
    void saveFailedChanged();

private:
    void setEnabled(bool on);
    void interrupt();
    void startRead();
    void finishRefresh(const std::optional<PowerSnapshot>& snapshot);
    void recordInternal();
    void takeLoadedHistory(const std::optional<BatteryHistory>& loaded);
    void persist();
    void setSaveFailed(bool failed);
    static bool holdsBattery(const NotchPages& pages);
    static std::optional<BatteryHistory> loadHistory(const QString& path, const QDateTime& at);

    QPointer<PowerSources> m_powerSources;
    SleepWatch& m_sleepWatch;
    Clock& m_clock;
    std::optional<QString> m_file;
    QList<BatteryDevice> m_devices;
    QList<BatteryDevice> m_localDevices;  // the power sources of the last completed refresh
    QList<CompanionBatteryReading> m_remoteReadings;
    QList<CompanionBatteryReading> m_accessoryReadings;
    BatteryHistory m_history;
    QDateTime m_date;
    bool m_ready = false;
    bool m_readFailed = false;
    bool m_saveFailed = false;
    bool m_loaded = false;
    // A damaged file that could not be moved aside is not written over.
    bool m_fileBlocked = false;

    bool m_watching = false;
    bool m_enabled = false;
    QString m_session;
    // Bumped on every switch of recording, sleep and wake: a read started
    // under an older generation publishes nothing.
    qint64 m_generation = 0;
    bool m_refreshing = false;
    QList<QMetaObject::Connection> m_recordingConnections;
    SerialQueue m_writer{QStringLiteral("app.kelto.battery-history")};
};

}  // namespace kelto
