#pragma once

#include "model/batteries/BatteryDevice.h"

#include <QDateTime>
#include <QString>

namespace kelto {

// The texts and the age rule of the battery widget's places.
namespace BatteryLabels {

constexpr qint64 olderSeconds = 900;

// Observed 15 minutes or more before `now`; a live power source never is.
bool isOlder(const BatteryDevice& device, const QDateTime& now);
// "Wird geladen", "Am Netzteil", or the device's name.
QString status(const BatteryDevice& device);
// "85 %".
QString percent(int percent);
// Name · 85 % · status[ · Stand: date time], for the tooltip and for
// screen readers.
QString help(const BatteryDevice& device);

}  // namespace BatteryLabels
}  // namespace kelto
