#pragma once

#include "platform/PhoneBatteries.h"
#include "platform/fake/ManualReads.h"

namespace kelto {

// Phone batteries driven by hand.
class FakePhoneBatteries : public ManualReads<PhoneBatteries, PhoneBattery> {};

}  // namespace kelto
