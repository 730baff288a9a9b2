#pragma once

#include "platform/WatchedService.h"

#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// The desktop's do-not-disturb state.
struct DoNotDisturb {
    bool active = false;
    std::optional<QString> name{};

    bool operator==(const DoNotDisturb&) const = default;
};

// The system switches as read at one moment; absent where the session has
// no such switch or its service does not answer.
struct SwitchesReading {
    std::optional<bool> wifi{};
    // The joined network, only while Wi-Fi is on.
    std::optional<QString> wifiName{};
    std::optional<bool> bluetooth{};
    std::optional<bool> dark{};
    // Whether dark mode can be switched from here: only some desktops let
    // another program change it.
    bool darkSettable = false;
    std::optional<DoNotDisturb> doNotDisturb{};

    bool operator==(const SwitchesReading&) const = default;
};

// Wi-Fi power, Bluetooth power, dark mode and do-not-disturb. Reads and
// writes never wait for a service: answers arrive later on the main thread,
// and a service that is missing or does not answer reads as absent. While
// watched the backend follows the services and reports changes, including
// a service coming back. Main thread only.
class SystemSwitches : public WatchedService {
    Q_OBJECT

public:
    using Read = std::function<void(const SwitchesReading& reading)>;
    using Written = std::function<void(bool ok)>;

    using WatchedService::WatchedService;

    virtual void readSwitches(Read done) = 0;
    virtual void writeWifi(bool on, Written done) = 0;
    virtual void writeBluetooth(bool on, Written done) = 0;
    virtual void writeDark(bool dark, Written done) = 0;

Q_SIGNALS:
    // While watched, whenever a switch may have changed.
    void switchesChanged();
};

}  // namespace kelto
