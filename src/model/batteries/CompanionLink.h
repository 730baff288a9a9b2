#pragma once

#include "model/batteries/CompanionBatteryReading.h"
#include "platform/PhoneBatteries.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace kelto {

class Clock;

// The computer's side of the link to the phone. The phone is paired
// through the desktop's phone-link service, whose own pairing (a request
// confirmed on both devices, then an encrypted channel) stands for a code
// typed on the phone; the link only receives. While it follows the service
// it reads the first paired, reachable phone's battery on every change the
// service reports, carries it as a battery message and passes on only a
// message that its checks accept. Main thread.
class CompanionLink : public QObject {
    Q_OBJECT

public:
    CompanionLink(PhoneBatteries& phones, const Clock& clock, QObject* parent = nullptr);
    ~CompanionLink() override;

    // The listener of accepted readings; an empty list when the link ends.
    std::function<void(const QList<CompanionBatteryReading>&)> onReadings;

    QString status() const { return m_status; }
    bool connected() const { return m_connected; }
    bool following() const { return m_following; }
    // Following and waiting for a phone: not yet connected, and the service
    // answered the last read (before its first answer it is taken to).
    bool discovering() const { return m_following && !m_connected && m_reachable; }
    const QList<CompanionBatteryReading>& readings() const { return m_readings; }

    // Follows the service from now on and reads at once; while it follows,
    // asks the service again.
    void startPairing();
    // Stops following: no longer connected, readings empty, "Nicht verbunden".
    void disconnect();

Q_SIGNALS:
    void changed();

private:
    void read();
    void take(const std::optional<QList<PhoneBattery>>& phones);
    void setState(bool connected, bool reachable, const QString& status);

    QPointer<PhoneBatteries> m_phones;
    const Clock& m_clock;
    QString m_status;
    bool m_connected = false;
    bool m_following = false;
    bool m_reachable = true;
    bool m_reading = false;
    bool m_readAgain = false;
    qint64 m_generation = 0;
    QList<CompanionBatteryReading> m_readings;
    QMetaObject::Connection m_changes;
};

}  // namespace kelto
