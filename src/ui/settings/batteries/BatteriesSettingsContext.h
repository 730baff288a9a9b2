#pragma once

namespace kelto {

class AccessoryBatteryMonitor;
class BatteryStore;
class Clock;
class DeviceBatteryBridge;

// The batteries of other devices the page lists: the phone's link and its
// kept readings, the Bluetooth accessories, and every battery known. All
// must outlive the page.
struct BatteriesSettingsContext {
    DeviceBatteryBridge& companions;
    AccessoryBatteryMonitor& accessories;
    BatteryStore& store;
    const Clock& clock;
};

}  // namespace kelto
