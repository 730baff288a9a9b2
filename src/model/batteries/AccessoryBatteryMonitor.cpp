/*
 * Turns the answers of an accessory service into candidates while a search runs and into readings
 * for the picked addresses. search() and connectTo() switch the service on through follow(); its
 * change signal and their own calls lead to read(), whose answer goes to take() and from there to
 * publish(). Whether the service is followed depends on m_searching and m_selected, so code that
 * changes either has to call follow() afterwards.
 */
#include "model/batteries/AccessoryBatteryMonitor.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace kelto {

namespace {

// Accepts six pairs of hex digits joined by colons, in upper case only; remove() ignores an id of
// any other form.
bool monitorIsAddress(const QString& text) {
    static const QRegularExpression address(QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){5}$"));
    return address.match(text).hasMatch();
}

}  // namespace

// The clock is held by reference and must outlive the monitor. The service sits in a QPointer,
// which turns null when it is destroyed, hence the checks in follow() and read().
AccessoryBatteryMonitor::AccessoryBatteryMonitor(AccessoryBatteries& batteries, const Clock& clock, QObject* parent)
    : BatteryReadingSource(parent),
      m_batteries(&batteries),
      m_clock(clock),
      m_status(L("Nicht verbunden")),
      m_deadline(clock.makeTimer()) {
    connect(m_deadline.get(), &ClockTimer::timeout, this, [this] {
        stopSearch();
        if (m_candidates.isEmpty())
            setStatus(L("Kein Zubehör mit öffentlichem Batteriedienst gefunden"));
    });
}

AccessoryBatteryMonitor::~AccessoryBatteryMonitor() { follow(false); }

std::optional<int> AccessoryBatteryMonitor::percent(qint64 reported) {
    // Tested before narrowing to int: 4294967346 would otherwise typically wrap to 50 and pass as
    // a level.
    if (reported < 0 || reported > 100)
        return std::nullopt;
    return int(reported);
}

CompanionBatteryKind AccessoryBatteryMonitor::kindFromName(const QString& name) {
    const QString lower = name.toLower();
    // The first match wins, so a name with both "keyboard" and "mouse" in it counts as a keyboard.
    // Entries must be lower case, as the name is lowered before the comparison.
    const QList<std::pair<const char*, CompanionBatteryKind>> table = {
        {"airpods", CompanionBatteryKind::Airpods}, {"keyboard", CompanionBatteryKind::Keyboard},
        {"tastatur", CompanionBatteryKind::Keyboard}, {"mouse", CompanionBatteryKind::Mouse},
        {"maus", CompanionBatteryKind::Mouse},
    };
    for (const auto& [part, kind] : table) {
        if (lower.contains(QLatin1String(part)))
            return kind;
    }
    return CompanionBatteryKind::Accessory;
}

// The service is followed while a search runs or an accessory is picked.
void AccessoryBatteryMonitor::follow(bool on) {
    if (on == m_following || !m_batteries)
        return;
    // Set before startWatching(), so that a change reported during that call is not turned away by
    // read().
    m_following = on;
    if (on) {
        m_changes = connect(m_batteries, &AccessoryBatteries::changed, this, &AccessoryBatteryMonitor::read);
        m_batteries->startWatching();
    } else {
        // Without this, the next follow(true) would add a second connection and each change would
        // call read() twice.
        disconnect(m_changes);
        m_batteries->stopWatching();
    }
}

void AccessoryBatteryMonitor::search() {
    m_candidates.clear();
    m_searching = true;
    setStatus(L("Zubehör mit Batteriedienst suchen …"));
    follow(true);
    m_deadline->start(searchSeconds);
    read();
}

void AccessoryBatteryMonitor::stopSearch() {
    m_searching = false;
    m_deadline->stop();
    // An answer still under way reaches take() with m_searching false and adds no candidates;
    // those already found stay on offer.
    follow(!m_selected.isEmpty());
    Q_EMIT changed();
}

void AccessoryBatteryMonitor::connectTo(const QString& address) {
    const bool offered = std::any_of(m_candidates.cbegin(), m_candidates.cend(),
                                     [&](const AccessoryBattery& device) { return device.address == address; });
    // The limit holds for new addresses only: with eight picked, one of the eight can still be
    // picked again.
    if (!offered || (m_selected.size() >= maxSelected && !m_selected.contains(address)))
        return;
    stopSearch();
    if (!m_selected.contains(address))
        m_selected.append(address);
    // stopSearch() ran before the address was added, so with nothing else picked it has just
    // switched the service off.
    follow(true);
    setStatus(L("Zubehör verbinden …"));
    read();
}

void AccessoryBatteryMonitor::remove(const QString& id) {
    if (!monitorIsAddress(id))
        return;
    m_selected.removeAll(id);
    m_readings.removeIf([&](const CompanionBatteryReading& reading) { return reading.id == id; });
    follow(m_searching || !m_selected.isEmpty());
    Q_EMIT readingsChanged();
    Q_EMIT changed();
}

// One read at a time; a change reported meanwhile is read once more after.
void AccessoryBatteryMonitor::read() {
    if (!m_following || !m_batteries)
        return;
    // Several changes during one read set the same flag and lead to a single further read.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    // The answer may come after the monitor is gone; the guarded pointer is then null.
    const QPointer<AccessoryBatteryMonitor> alive(this);
    m_batteries->read([alive](std::optional<QList<AccessoryBattery>> devices) {
        if (!alive)
            return;
        alive->m_reading = false;
        alive->take(devices);
        // The flag is cleared before the next read starts, otherwise each answer would set off
        // another one.
        if (std::exchange(alive->m_readAgain, false))
            alive->read();
    });
}

// No value means the service could not answer and leaves the picked accessories alone. An empty
// list is an answer: every picked accessory then counts as disconnected.
void AccessoryBatteryMonitor::take(const std::optional<QList<AccessoryBattery>>& devices) {
    if (!devices) {
        // The last readings stay; the service may come back.
        if (m_searching) {
            stopSearch();
            setStatus(L("Bluetooth nicht verfügbar"));
        }
        return;
    }
    if (m_searching) {
        for (const AccessoryBattery& device : *devices) {
            const bool listed = std::any_of(m_candidates.cbegin(), m_candidates.cend(), [&](const auto& candidate) {
                return candidate.address == device.address;
            });
            if (device.connected && !listed && m_candidates.size() < maxCandidates)
                m_candidates.append(device);
        }
        Q_EMIT changed();
    }
    bool lost = false;
    // Loops over a copy because lost addresses are removed from m_selected on the way.
    for (const QString& address : QStringList(m_selected)) {
        const auto device = std::find_if(devices->cbegin(), devices->cend(),
                                         [&](const AccessoryBattery& battery) { return battery.address == address; });
        if (device == devices->cend() || !device->connected) {
            m_selected.removeAll(address);
            lost = true;
            continue;
        }
        publish(*device);
    }
    // Done after the loop so that the status of a reading published in the same pass does not
    // replace this one.
    if (lost) {
        setStatus(L("Zubehör getrennt. Letzter Ladestand bleibt mit Zeitangabe sichtbar."));
        follow(m_searching || !m_selected.isEmpty());
    }
}

void AccessoryBatteryMonitor::publish(const AccessoryBattery& device) {
    const std::optional<int> level = percent(device.percentage);
    if (!level)
        return;  // nonsense is dropped; the last reading stays
    const QString name = (device.name.isEmpty() ? QString::fromUtf8("Bluetooth-Zubehör") : device.name).left(maxNameLength);
    // The kind is taken from the shortened name, so a word beyond the first 50 characters does not
    // count.
    const CompanionBatteryReading reading{device.address, name, kindFromName(name), *level, false, m_clock.now()};
    const auto held = std::find_if(m_readings.cbegin(), m_readings.cend(),
                                   [&](const CompanionBatteryReading& other) { return other.id == reading.id; });
    // An unchanged level of a device still connected is not news.
    if (held != m_readings.cend() && held->percent == reading.percent && held->name == reading.name)
        return;
    // An updated reading moves to the end: with A and B held, a new level for A leaves B, A.
    m_readings.removeIf([&](const CompanionBatteryReading& other) { return other.id == reading.id; });
    m_readings.append(reading);
    setStatus(L("Batteriestand empfangen"));
    Q_EMIT readingsChanged();
}

// Signals even when the text is unchanged; search() and connectTo() rely on it to announce their
// other changes.
void AccessoryBatteryMonitor::setStatus(const QString& status) {
    m_status = status;
    Q_EMIT changed();
}

}  // namespace kelto
