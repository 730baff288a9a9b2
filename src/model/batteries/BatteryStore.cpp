#include "model/batteries/BatteryStore.h"

#include "core/Clock.h"
#include "model/pages/NotchPages.h"
#include "platform/PowerSources.h"

#include <algorithm>

namespace kelto {

BatteryStore::BatteryStore(PowerSources& powerSources, Clock& clock, QList<BatteryDevice> devices, QObject* parent)
    : QObject(parent),
      m_powerSources(&powerSources),
      m_clock(clock),
      m_devices(devices),
      m_localDevices(std::move(devices)),
      m_date(clock.now()) {}

BatteryStore::~BatteryStore() {
    if (m_enabled && m_powerSources)
        m_powerSources->stopWatching();
}

void BatteryStore::watch(NotchPages& pages) {
    if (m_watching)
        return;
    m_watching = true;
    // Readings of other devices (the companion phone, Bluetooth accessories)
    // are to be followed here too; until they exist the list holds only the
    // computer's own power sources.
    QPointer<NotchPages> watched(&pages);
    connect(&pages, &NotchPages::pagesChanged, this, [this, watched] {
        if (watched)
            setEnabled(holdsBattery(*watched));
    });
    setEnabled(holdsBattery(pages));
}

bool BatteryStore::holdsBattery(const NotchPages& pages) {
    return std::any_of(pages.pages().cbegin(), pages.pages().cend(),
                       [](const NotchPage& page) { return page.widgets.contains(NotchWidget::Battery); });
}

void BatteryStore::setEnabled(bool on) {
    if (on == m_enabled || !m_powerSources)
        return;
    m_enabled = on;
    ++m_generation;
    m_refreshing = false;  // a read under way belongs to the old generation
    if (on) {
        m_sourceConnection = connect(m_powerSources, &PowerSources::changed, this, &BatteryStore::refresh);
        m_powerSources->startWatching();
        refresh();
    } else {
        disconnect(m_sourceConnection);
        m_sourceConnection = {};
        m_powerSources->stopWatching();
    }
}

void BatteryStore::setDate(const QDateTime& date) {
    if (date == m_date)
        return;
    m_date = date;
    Q_EMIT dateChanged();
}

void BatteryStore::refresh() {
    setDate(m_clock.now());
    if (m_refreshing || !m_powerSources)
        return;
    m_refreshing = true;
    const qint64 generation = m_generation;
    QPointer<BatteryStore> alive(this);
    m_powerSources->read([alive, generation](std::optional<PowerSnapshot> snapshot) {
        // A stale read leaves the flag alone: the switch that made it stale
        // already cleared it, and a newer read may be under way.
        if (alive && alive->m_generation == generation)
            alive->finishRefresh(snapshot);
    });
}

void BatteryStore::finishRefresh(const std::optional<PowerSnapshot>& snapshot) {
    m_refreshing = false;
    if (!m_ready) {
        m_ready = true;
        Q_EMIT readyChanged();
    }
    if (m_readFailed != !snapshot) {
        m_readFailed = !snapshot;
        Q_EMIT readFailedChanged();
    }
    m_localDevices = snapshot ? BatteryDevice::fromPowerSources(snapshot->sources) : QList<BatteryDevice>{};
    mergeDevices();
    setDate(m_clock.now());
}

void BatteryStore::mergeDevices() {
    // The computer's own power sources come first; the other devices'
    // readings will follow them once they are gathered.
    m_devices = m_localDevices;
    Q_EMIT devicesChanged();
}

}  // namespace kelto
