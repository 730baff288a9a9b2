/*
 * Follows the phone service and turns its answers into checked readings. A change report or a
 * pairing call leads to an asynchronous read, whose answer updates the connection state and, if
 * the message checks accept it, the readings and their listener. Flags keep reads from
 * overlapping, and a generation number ties each answer to the link that asked for it.
 */
#include "model/batteries/CompanionLink.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/batteries/BatteryMessage.h"
#include "platform/PhoneBatteries.h"

#include <algorithm>
#include <utility>

namespace kelto {

CompanionLink::CompanionLink(PhoneBatteries& phones, const Clock& clock, QObject* parent)
    : QObject(parent), m_phones(&phones), m_clock(clock), m_status(L("Nicht verbunden")) {}

CompanionLink::~CompanionLink() {
    // Only a link that is still following has a watch to give back; disconnect() has already ended
    // its own.
    if (m_following && m_phones)
        m_phones->stopWatching();
}

void CompanionLink::startPairing() {
    if (!m_phones)
        return;
    // The guard keeps repeated calls from connecting the signal twice or starting a second watch;
    // they only read again.
    if (!m_following) {
        m_following = true;
        m_changes = connect(m_phones, &PhoneBatteries::changed, this, &CompanionLink::read);
        m_phones->startWatching();
    }
    read();
}

void CompanionLink::disconnect() {
    if (m_following) {
        m_following = false;
        QObject::disconnect(m_changes);
        if (m_phones)
            m_phones->stopWatching();
    }
    // Example: a read started in generation 0 answers after this step made it 1, so its callback
    // returns without touching the flags or readings.
    ++m_generation;  // a read under way belongs to the ended link
    m_reading = false;
    m_readAgain = false;
    m_readings.clear();
    setState(false, true, L("Nicht verbunden"));
    if (onReadings)
        onReadings({});
}

// One read at a time; a change reported meanwhile is read once more after.
void CompanionLink::read() {
    if (!m_following || !m_phones)
        return;
    if (m_reading) {
        // Several reports during one read collapse into this flag, so five changes cause one
        // further read, not five.
        m_readAgain = true;
        return;
    }
    m_reading = true;
    const qint64 generation = m_generation;
    const QPointer<CompanionLink> alive(this);
    m_phones->read([alive, generation](std::optional<QList<PhoneBattery>> phones) {
        if (!alive || alive->m_generation != generation)
            return;
        alive->m_reading = false;
        alive->take(phones);
        // The flag is cleared before the new read starts, so a change reported during that read
        // can set it again.
        if (std::exchange(alive->m_readAgain, false))
            alive->read();
    });
}

void CompanionLink::take(const std::optional<QList<PhoneBattery>>& phones) {
    if (!phones) {
        // The last good readings stay; the service may come back.
        setState(false, false, L("Telefon-Verbindungsdienst nicht erreichbar"));
        return;
    }
    const auto phone = std::find_if(phones->cbegin(), phones->cend(),
                                    [](const PhoneBattery& battery) { return battery.type == QLatin1String("phone"); });
    if (phone == phones->cend()) {
        // The service did answer, so it counts as reachable and discovering() holds again while
        // the link follows. Earlier readings are kept.
        setState(false, true, L("Verbindung getrennt. Zum Aktualisieren erneut koppeln."));
        return;
    }
    setState(true, true, L("Verbunden mit %@", phone->name));
    // The reading travels in the same checked form as from any other
    // sender: a level outside 0 to 100 or an unfit name is dropped whole.
    const QDateTime now = m_clock.now();
    const BatteryMessage message{
        1, {{phone->deviceId, phone->name, CompanionBatteryKind::Iphone, phone->charge, phone->charging, now}}};
    const std::optional<BatteryMessage> accepted = BatteryMessage::decode(message.encode(), now);
    // The link already counts as connected here; a refused message only leaves the earlier
    // readings in place.
    if (!accepted)
        return;
    m_readings = accepted->readings;
    Q_EMIT changed();
    if (onReadings)
        onReadings(m_readings);
}

void CompanionLink::setState(bool connected, bool reachable, const QString& status) {
    if (connected == m_connected && reachable == m_reachable && status == m_status)
        return;
    m_connected = connected;
    m_reachable = reachable;
    m_status = status;
    Q_EMIT changed();
}

}  // namespace kelto
