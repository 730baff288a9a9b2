#pragma once

#include "platform/WatchedService.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// One paired, reachable phone as the phone-link service reports it, with
// its battery as the phone last sent it. `charge` is passed on as reported,
// out of range or not.
struct PhoneBattery {
    QString deviceId{};
    QString name{};
    QString type{};  // "phone", "tablet", "desktop" …
    qint64 charge = -1;
    bool charging = false;

    bool operator==(const PhoneBattery&) const = default;
};

// The batteries of the phones paired through the desktop's phone-link
// service: a reading on request and a notice on every change (a phone comes
// or goes, sends a new level). The pairing itself is the service's own.
// Nothing here blocks: readings arrive on the main thread. Main thread only.
class PhoneBatteries : public WatchedService {
    Q_OBJECT

public:
    using WatchedService::WatchedService;

    // None when the service could not be asked (not running, no answer in
    // time, an answer of the wrong form).
    using ReadDone = std::function<void(std::optional<QList<PhoneBattery>> phones)>;
    virtual void read(ReadDone done) = 0;

Q_SIGNALS:
    // Emitted while watched.
    void changed();
};

}  // namespace kelto
