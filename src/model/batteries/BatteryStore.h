#pragma once

#include "model/batteries/BatteryDevice.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <optional>

namespace kelto {

class Clock;
class NotchPages;
class PowerSources;
struct PowerSnapshot;

// Every battery the program shows, in display order: the computer's own
// power sources first (the internal battery before any UPS), then the other
// devices' readings. The power sources are read when recording is switched
// on, on every power-source change while recording, and whenever a view asks
// (refresh()); nothing polls. Recording is on while some page holds the
// battery widget. Main thread.
class BatteryStore : public QObject {
    Q_OBJECT

public:
    BatteryStore(PowerSources& powerSources, Clock& clock, QList<BatteryDevice> devices = {},
                 QObject* parent = nullptr);
    ~BatteryStore() override;

    // Follows `pages` from now on: recording is on exactly while a page holds
    // the battery widget. Only the first call wires anything.
    void watch(NotchPages& pages);

    // Sets the date to now and, unless a read is already under way, reads the
    // power sources.
    void refresh();
    // Rebuilds the device list from the lists held; publishes it every time.
    void mergeDevices();

    const QList<BatteryDevice>& devices() const { return m_devices; }
    // The reference time of the views; every refresh sets it, and a view's
    // minute tick may too.
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);
    // A refresh has completed at least once.
    bool ready() const { return m_ready; }
    // The last completed refresh could not read the power sources at all.
    bool readFailed() const { return m_readFailed; }
    bool recording() const { return m_enabled; }
    bool refreshing() const { return m_refreshing; }

Q_SIGNALS:
    void devicesChanged();
    void dateChanged();
    void readyChanged();
    void readFailedChanged();

private:
    void setEnabled(bool on);
    void finishRefresh(const std::optional<PowerSnapshot>& snapshot);
    static bool holdsBattery(const NotchPages& pages);

    QPointer<PowerSources> m_powerSources;
    Clock& m_clock;
    QList<BatteryDevice> m_devices;
    QList<BatteryDevice> m_localDevices;  // the power sources of the last completed refresh
    QDateTime m_date;
    bool m_ready = false;
    bool m_readFailed = false;

    bool m_watching = false;
    bool m_enabled = false;
    // Bumped on every switch of recording: a read started under an older
    // generation publishes nothing.
    qint64 m_generation = 0;
    bool m_refreshing = false;
    QMetaObject::Connection m_sourceConnection;
};

}  // namespace kelto
