#pragma once

#include "platform/WatchedService.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// One Bluetooth device that offers a battery level, as the Bluetooth
// service reports it. `percentage` is passed on as reported.
struct AccessoryBattery {
    QString address{};  // "AA:BB:CC:DD:EE:FF"
    QString name{};     // empty when the device names none
    bool connected = false;
    qint64 percentage = -1;

    bool operator==(const AccessoryBattery&) const = default;
};

// The batteries of the Bluetooth devices the system knows: a reading on
// request and a notice on every change (a device connects or goes, a level
// changes). Connecting a device is the desktop's Bluetooth settings' job.
// Nothing here blocks: readings arrive on the main thread. Main thread only.
class AccessoryBatteries : public WatchedService {
    Q_OBJECT

public:
    using WatchedService::WatchedService;

    // None when the service could not be asked (not running, no answer in
    // time, an answer of the wrong form).
    using ReadDone = std::function<void(std::optional<QList<AccessoryBattery>> devices)>;
    virtual void read(ReadDone done) = 0;

Q_SIGNALS:
    // Emitted while watched.
    void changed();
};

}  // namespace kelto
