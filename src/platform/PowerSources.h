#pragma once

#include "platform/WatchedService.h"
#include "platform/PowerSource.h"

#include <QList>

#include <functional>
#include <optional>

namespace kelto {

// Every power source of the computer at one moment, in the platform's order,
// and whether the computer runs on external (AC) power.
struct PowerSnapshot {
    QList<PowerSource> sources{};
    bool onAcPower = true;

    bool operator==(const PowerSnapshot&) const = default;
};

// The computer's power sources: a reading on request and a notification on
// every change (adapter plugged or pulled, a level change, a source added or
// removed). Nothing here blocks: readings arrive on the main thread. Main
// thread only.
class PowerSources : public WatchedService {
    Q_OBJECT

public:
    // None when the power information could not be read, also when the
    // session offers no power-source service at all.
    using ReadDone = std::function<void(std::optional<PowerSnapshot> snapshot)>;

    virtual void read(ReadDone done) = 0;

Q_SIGNALS:
    // Emitted while watched: every change of the power sources.
    void changed();
};

}  // namespace kelto
