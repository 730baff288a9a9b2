/*
 * Combines the computer's power sources with readings of other devices into one published list,
 * and records the internal battery while a page holds the battery widget. refresh() starts an
 * asynchronous read, finishRefresh() takes its result, merges the lists and records a sample, and
 * persist() hands a copy of the history to the writer. The first read waits until the history file
 * is loaded. A generation number discards reads that a sleep, a wake or a switch of recording has
 * overtaken, and a session id marks which samples belong together.
 */
#include "model/batteries/BatteryStore.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/SetAside.h"
#include "core/WorkPool.h"
#include "model/batteries/BatteryReadingSource.h"
#include "model/pages/NotchPages.h"
#include "platform/PowerSources.h"
#include "platform/SleepWatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace kelto {

KELTO_LOG_CATEGORY(logBatteries, "batteries")

namespace {

// Session ids are only compared for equality; a fresh one keeps consumption() from pairing samples
// across an interruption.
QString storeFreshSession() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// The prefix keeps ids of the two sources apart when both use the same one. Charging also stands
// for external power here. Callers pass only readings that have passed valid().
BatteryDevice storeDeviceFrom(const CompanionBatteryReading& reading, const QString& prefix) {
    return BatteryDevice{.id = prefix + reading.id,
                         .name = reading.name,
                         .isInternal = false,
                         .percent = int(reading.percent),
                         .charging = reading.charging,
                         .externalPower = reading.charging,
                         .kind = reading.kind,
                         .observedAt = reading.observedAt};
}

}  // namespace

// The members are initialized in the order of their declaration: m_devices copies the list before
// m_localDevices moves it, so swapping the two in the class would leave m_devices empty. The power
// sources are held by a guarded pointer, but the sleep watch and the clock by reference, so these
// two must outlive the store.
BatteryStore::BatteryStore(Services services, std::optional<QString> historyFile, QList<BatteryDevice> devices,
                           std::optional<BatteryHistory> history, QObject* parent)
    : QObject(parent),
      m_powerSources(&services.powerSources),
      m_sleepWatch(services.sleepWatch),
      m_clock(services.clock),
      m_file(std::move(historyFile)),
      m_devices(devices),
      m_localDevices(std::move(devices)),
      m_history(history.value_or(BatteryHistory{})),
      m_date(services.clock.now()),
      m_ready(history.has_value()),
      m_loaded(history.has_value()),
      m_session(storeFreshSession()) {
    if (m_loaded)
        return;
    // Without a file there is nothing to wait for, and the first refresh may read at once.
    if (!m_file) {
        m_loaded = true;
        return;
    }
    // The worker gets copies, so it touches no member of the store while loading.
    const QString path = *m_file;
    const QDateTime createdAt = m_date;
    services.pool.run(
        this, [path, createdAt] { return loadHistory(path, createdAt); },
        [this](std::optional<BatteryHistory> loaded) { takeLoadedHistory(loaded); });
}

// Undoes only what setEnabled(true) started. The power sources may already be gone.
BatteryStore::~BatteryStore() {
    if (m_enabled) {
        if (m_powerSources)
            m_powerSources->stopWatching();
        m_sleepWatch.stopWatching();
    }
}

QString BatteryStore::defaultHistoryFile() {
    return AppPaths::applicationFolder() + QStringLiteral("/BatteryHistory.json");
}

// Runs on a worker. None when the file was damaged and could not be moved
// aside: it must then not be written over.
std::optional<BatteryHistory> BatteryStore::loadHistory(const QString& path, const QDateTime& at) {
    const BoundedRead::Content content = BoundedRead::read(path, maxHistoryFileBytes);
    if (content.failure == BoundedRead::Failure::Missing || content.failure == BoundedRead::Failure::Unreadable)
        return BatteryHistory{};
    // Content refused for its size has no bytes and takes the same path as content that does not
    // decode.
    std::optional<BatteryHistory> history = content.bytes ? BatteryHistory::decode(*content.bytes) : std::nullopt;
    if (history) {
        // Brings the file's samples into order and drops those outside the seven days before the
        // store was created.
        history->prune(at);
        return history;
    }
    // A damaged or oversized history is kept for the user, never lost silently.
    const std::optional<QString> keptAt = SetAside::move(path);
    if (!keptAt) {
        qCWarning(logBatteries, "The battery history %s could not be read nor moved aside; it is left as it is",
                  qPrintable(path));
        return std::nullopt;
    }
    qCWarning(logBatteries, "The battery history could not be read; it was moved to %s and a new one begun",
              qPrintable(*keptAt));
    return BatteryHistory{};
}

// None means the file must stay untouched: recording goes on in memory, but m_fileBlocked stops
// every save. The history counts as loaded all the same, or refreshes would wait forever.
void BatteryStore::takeLoadedHistory(const std::optional<BatteryHistory>& loaded) {
    m_loaded = true;
    m_fileBlocked = !loaded;
    // Replacing the whole history loses nothing, because no read starts, and so no sample is
    // recorded, before m_loaded is set.
    if (loaded && !loaded->samples.isEmpty()) {
        m_history = *loaded;
        Q_EMIT historyChanged();
    }
    // A refresh asked for meanwhile waited for the history.
    if (m_refreshing)
        startRead();
}

// Each source is followed by its signal and also asked once right away, as it may have published
// before the connection was made.
void BatteryStore::watch(NotchPages& pages, BatteryReadingSource* companions, BatteryReadingSource* accessories) {
    if (m_watching)
        return;
    m_watching = true;
    if (companions) {
        const QPointer<BatteryReadingSource> source(companions);
        const auto follow = [this, source] {
            if (!source)
                return;
            m_remoteReadings = source->readings();
            mergeDevices();
        };
        connect(companions, &BatteryReadingSource::readingsChanged, this, follow);
        follow();
    }
    if (accessories) {
        const QPointer<BatteryReadingSource> source(accessories);
        const auto follow = [this, source] {
            if (!source)
                return;
            m_accessoryReadings = source->readings();
            mergeDevices();
        };
        connect(accessories, &BatteryReadingSource::readingsChanged, this, follow);
        follow();
    }
    const QPointer<NotchPages> watched(&pages);
    connect(&pages, &NotchPages::pagesChanged, this, [this, watched] {
        if (watched)
            setEnabled(holdsBattery(*watched));
    });
    // Applies the present state; the connection above reports only later changes.
    setEnabled(holdsBattery(pages));
}

bool BatteryStore::holdsBattery(const NotchPages& pages) {
    return std::any_of(pages.pages().cbegin(), pages.pages().cend(),
                       [](const NotchPage& page) { return page.widgets.contains(NotchWidget::Battery); });
}

// A switch of recording, a sleep or a wake: the samples that follow start a
// new session, and a read under way belongs to the past.
void BatteryStore::interrupt() {
    // Clearing m_refreshing lets the refresh() that follows a switch or a wake start a new read
    // instead of returning early. The raised generation makes the old read's answer count for
    // nothing when it arrives.
    m_session = storeFreshSession();
    ++m_generation;
    m_refreshing = false;
}

void BatteryStore::setEnabled(bool on) {
    // Pages also change in ways that leave the widget in place; without this test each such change
    // would begin a new session.
    if (on == m_enabled || !m_powerSources)
        return;
    m_enabled = on;
    interrupt();
    if (on) {
        // Kept so that switching off can undo exactly these connections; left in place, they would
        // double with the next switch on.
        m_recordingConnections = {
            connect(m_powerSources, &PowerSources::changed, this, &BatteryStore::refresh),
            connect(&m_sleepWatch, &SleepWatch::aboutToSleep, this, &BatteryStore::interrupt),
            connect(&m_sleepWatch, &SleepWatch::woke, this,
                    [this] {
                        // Interrupts again after the one before sleep, so a read started between
                        // the two is dropped as well.
                        interrupt();
                        refresh();
                    }),
        };
        // Watching starts after the connections are made, so no change announced from here on is
        // missed.
        m_powerSources->startWatching();
        m_sleepWatch.startWatching();
        refresh();
    } else {
        for (const QMetaObject::Connection& connection : std::as_const(m_recordingConnections))
            disconnect(connection);
        m_recordingConnections.clear();
        m_powerSources->stopWatching();
        m_sleepWatch.stopWatching();
    }
}

// The order matters: known devices hide a failed read, so a companion's battery is enough to leave
// the notice empty.
QString BatteryStore::notice() const {
    if (!m_ready)
        return L("Ladestand wird gelesen …");
    if (!m_devices.isEmpty())
        return QString();
    return m_readFailed ? L("Ladestand nicht verfügbar") : L("Keine Batterie erkannt");
}

void BatteryStore::setDate(const QDateTime& date) {
    if (date == m_date)
        return;
    m_date = date;
    Q_EMIT dateChanged();
}

// The date moves on even when a read is under way and no new one is started.
void BatteryStore::refresh() {
    setDate(m_clock.now());
    if (m_refreshing || !m_powerSources)
        return;
    m_refreshing = true;
    // The first read waits for the history file, so its sample is added to
    // what was recorded before.
    if (m_loaded)
        startRead();
}

void BatteryStore::startRead() {
    const qint64 generation = m_generation;
    // The answer may come after the store is destroyed, so the callback holds a guarded pointer
    // and not a bare this.
    QPointer<BatteryStore> alive(this);
    m_powerSources->read([alive, generation](std::optional<PowerSnapshot> snapshot) {
        // A stale read leaves the flag alone: the switch that made it stale
        // already cleared it, and a newer read may be under way.
        if (alive && alive->m_generation == generation && alive->m_refreshing)
            alive->finishRefresh(snapshot);
    });
}

void BatteryStore::finishRefresh(const std::optional<PowerSnapshot>& snapshot) {
    // Cleared before any signal, so a slot that asks for a refresh gets a new read.
    m_refreshing = false;
    if (!m_ready) {
        m_ready = true;
        Q_EMIT readyChanged();
    }
    if (m_readFailed != !snapshot) {
        m_readFailed = !snapshot;
        Q_EMIT readFailedChanged();
    }
    // A failed read empties the local list rather than leaving old charges on show.
    m_localDevices = snapshot ? BatteryDevice::fromPowerSources(snapshot->sources) : QList<BatteryDevice>{};
    // Merging and setting the date must precede recordInternal(), which takes the battery from
    // m_devices and the sample's time from m_date.
    mergeDevices();
    setDate(m_clock.now());
    recordInternal();
}

void BatteryStore::recordInternal() {
    const auto internal = std::find_if(m_devices.cbegin(), m_devices.cend(),
                                       [](const BatteryDevice& device) { return device.isInternal; });
    if (!m_enabled || internal == m_devices.cend()) {
        // With no internal battery or with recording off there is a gap in the samples, so the
        // next one must not be paired with those before it.
        m_session = storeFreshSession();
        return;
    }
    const BatteryHistory::Sample sample{m_date, internal->percent, internal->externalPower, internal->charging,
                                        m_session};
    // A refused sample, such as a repeat within a minute, causes neither a signal nor a write.
    if (!m_history.record(sample))
        return;
    Q_EMIT historyChanged();
    persist();
}

// Ages are judged anew at each merge. The held lists stay uncut, so a reading left out here is
// simply tested again next time.
void BatteryStore::mergeDevices() {
    const QDateTime now = m_clock.now();
    const QDateTime cutOff = now.addSecs(-CompanionBatteryReading::keptSeconds);
    QList<CompanionBatteryReading> companions;
    std::copy_if(m_remoteReadings.cbegin(), m_remoteReadings.cend(), std::back_inserter(companions),
                 [&](const CompanionBatteryReading& reading) { return reading.valid() && reading.currentAt(now); });
    // Moves the phone to the front and keeps the order otherwise: watch, phone becomes phone,
    // watch.
    std::stable_partition(companions.begin(), companions.end(), [](const CompanionBatteryReading& reading) {
        return reading.kind == CompanionBatteryKind::Iphone;
    });
    QList<BatteryDevice> devices = m_localDevices;
    for (const CompanionBatteryReading& reading : std::as_const(companions))
        devices.append(storeDeviceFrom(reading, QStringLiteral("companion-")));
    // An accessory's clock is the computer's own, so a later time is no fault.
    for (const CompanionBatteryReading& reading : std::as_const(m_accessoryReadings)) {
        if (reading.valid() && reading.observedAt >= cutOff)
            devices.append(storeDeviceFrom(reading, QStringLiteral("ble-")));
    }
    m_devices = devices;
    Q_EMIT devicesChanged();
}

void BatteryStore::persist() {
    if (!m_file)
        return;
    // Reported as a failed save, so the user can learn that new samples are not reaching the file.
    if (m_fileBlocked) {
        setSaveFailed(true);
        return;
    }
    const QString path = *m_file;
    // A copy taken now, so samples recorded while the writer encodes do not affect it. Each save
    // writes the whole history.
    const BatteryHistory history = m_history;
    const QPointer<BatteryStore> guard(this);
    m_writer.run([path, history, guard] {
        const bool ok = bool(AtomicFile::write(path, history.encode(), AtomicFile::ownerReadWrite(),
                                               AtomicFile::Folders::Create));
        // The outcome is posted to the application object because the store may be gone by then;
        // the guard is tested in the application's thread, where the flag is also set.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, ok] {
                if (guard)
                    guard->setSaveFailed(!ok);
            },
            Qt::QueuedConnection);
    });
}

// A later successful save clears the flag again.
void BatteryStore::setSaveFailed(bool failed) {
    if (failed == m_saveFailed)
        return;
    m_saveFailed = failed;
    Q_EMIT saveFailedChanged();
}

// The writes are done on return, but their outcomes are still queued, so saveFailed() may change
// only once the event loop runs.
void BatteryStore::waitForSaves() { m_writer.waitForDone(); }

}  // namespace kelto
