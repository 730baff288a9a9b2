/*
 * Merges the link's incoming readings into a small held list, which it stores and announces. At
 * construction the stored message is decoded into that list; later lists from the link pass
 * through checks and merging before they are published. The stored form is the same encoded
 * message that the checks use, so one decoder judges both.
 */
#include "model/batteries/DeviceBatteryBridge.h"

#include "core/Clock.h"
#include "core/settings/BatterySettings.h"
#include "model/batteries/BatteryMessage.h"

#include <algorithm>

namespace kelto {

namespace {
constexpr qsizetype bridgeKeptReadings = 2;

}  // namespace

DeviceBatteryBridge::DeviceBatteryBridge(Defaults& defaults, PhoneBatteries& phones, const Clock& clock,
                                         QObject* parent)
    : BatteryReadingSource(parent), m_defaults(defaults), m_clock(clock), m_link(phones, clock) {
    // A stored value that fails the checks stays as it is until the next
    // accepted list replaces it.
    if (const std::optional<QByteArray> stored = BatterySettings::companionReadings.value(defaults)) {
        // Decoded against the present time, so stored readings are judged by the moment of the
        // launch, not by when they were saved.
        if (const std::optional<BatteryMessage> message = BatteryMessage::decode(*stored, clock.now()))
            m_readings = message->readings;
    }
    m_link.onReadings = [this](const QList<CompanionBatteryReading>& incoming) {
        // The link sends an empty list when it ends; the readings stay.
        if (!incoming.isEmpty())
            receive(incoming);
    };
}

// Refuses a list as a whole: one unfit entry means that nothing from it is merged, stored or
// announced.
void DeviceBatteryBridge::receive(const QList<CompanionBatteryReading>& incoming) {
    if (incoming.size() > bridgeKeptReadings)
        return;
    for (const CompanionBatteryReading& reading : incoming) {
        if (reading.kind != CompanionBatteryKind::Iphone && reading.kind != CompanionBatteryKind::Watch)
            return;
    }
    // Two phones or two watches in one list are refused, which also leaves at most one phone for
    // the search below.
    if (incoming.size() == bridgeKeptReadings && incoming[0].kind == incoming[1].kind)
        return;
    const QDateTime now = m_clock.now();
    // The round trip serves only as a check. Its decoded result is dropped and the incoming list
    // itself is merged.
    if (!BatteryMessage::decode(BatteryMessage{1, incoming}.encode(), now))
        return;

    QList<CompanionBatteryReading> held = m_readings;
    // Another phone: the old phone's readings, its watch's too, go.
    const auto incomingPhone = std::find_if(incoming.cbegin(), incoming.cend(), [](const auto& reading) {
        return reading.kind == CompanionBatteryKind::Iphone;
    });
    // Only a list with a phone in it can trigger this; a watch arriving alone leaves the held
    // phone in place.
    if (incomingPhone != incoming.cend() && std::any_of(held.cbegin(), held.cend(), [&](const auto& reading) {
            return reading.kind == CompanionBatteryKind::Iphone && reading.id != incomingPhone->id;
        }))
        held.clear();
    QList<CompanionBatteryReading> taken;
    for (const CompanionBatteryReading& reading : incoming) {
        const bool newerHeld = std::any_of(held.cbegin(), held.cend(), [&](const auto& other) {
            // Strictly newer: with one held at 10:00, a reading of the same id from 9:55 is
            // skipped, while another from 10:00 replaces it.
            return other.id == reading.id && other.observedAt > reading.observedAt;
        });
        if (!newerHeld)
            taken.append(reading);
    }
    QList<CompanionBatteryReading> next;
    // Held readings survive unless a taken one has their id. Example: phone P and watch W are held
    // and a newer P comes; the old P falls out and the result is W, then the new P.
    std::copy_if(held.cbegin(), held.cend(), std::back_inserter(next), [&](const auto& reading) {
        return std::none_of(taken.cbegin(), taken.cend(), [&](const auto& other) { return other.id == reading.id; });
    });
    next += taken;
    if (next.size() > bridgeKeptReadings)
        next = next.last(bridgeKeptReadings);
    publish(next);
}

void DeviceBatteryBridge::publish(const QList<CompanionBatteryReading>& readings) {
    // Set before the signal, so a listener that calls readings() gets the new list.
    m_readings = readings;
    BatterySettings::companionReadings.set(m_defaults, BatteryMessage{1, readings}.encode());
    Q_EMIT readingsChanged();
}

void DeviceBatteryBridge::forget() {
    // Ending the link first makes it discard a read under way, which could otherwise fill the list
    // again. The empty list it then sends is ignored by the constructor's listener, so the
    // readings must be cleared here.
    m_link.disconnect();
    m_readings.clear();
    Q_EMIT readingsChanged();
    BatterySettings::companionReadings.remove(m_defaults);
}

}  // namespace kelto
