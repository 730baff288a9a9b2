#pragma once

#include "platform/AccessoryBatteries.h"
#include "platform/fake/ManualReads.h"

namespace kelto {

// Accessory batteries driven by hand.
class FakeAccessoryBatteries : public ManualReads<AccessoryBatteries, AccessoryBattery> {};

}  // namespace kelto
