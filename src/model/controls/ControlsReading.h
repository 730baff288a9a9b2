#pragma once

#include <QString>

#include <optional>

namespace kelto {

// The current do-not-disturb state: whether it is on, and the name of the
// mode that switched it on where the desktop names one.
struct FocusReading {
    bool active = false;
    std::optional<QString> name{};
    std::optional<QString> symbol{};

    bool operator==(const FocusReading&) const = default;
};

// Whether the program may use Bluetooth. The desktop asks no permission for
// it, so a Linux session is always allowed; the other states are kept so the
// views read the same either way.
enum class BluetoothAccess { NotDetermined = 0, Restricted = 1, Denied = 2, AllowedAlways = 3 };

// One snapshot of the system controls the controls widget shows. Absent
// values are ones the session cannot read or set.
struct ControlsReading {
    std::optional<float> brightness{};
    std::optional<float> volume{};
    bool muted = false;
    std::optional<QString> output{};
    std::optional<bool> wifi{};
    std::optional<QString> wifiName{};
    std::optional<bool> bluetooth{};
    BluetoothAccess bluetoothAccess = BluetoothAccess::AllowedAlways;
    bool dark = false;
    // Whether the dark switch can change the desktop's appearance.
    bool darkSettable = false;
    std::optional<FocusReading> focus{};

    bool operator==(const ControlsReading&) const = default;
};

// The diagnostic text of one reading: nine "key value" lines.
QString controlsDumpText(const ControlsReading& reading);

}  // namespace kelto
