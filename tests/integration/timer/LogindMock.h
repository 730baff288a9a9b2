#pragma once

#include "support/PrivateBus.h"

namespace kelto::test {

// Has the python-dbusmock logind on `bus` emit its Manager's
// PrepareForSleep(`sleeping`), as logind does before a suspend (true) and
// after the wake-up (false). False when the mock did not take the call.
bool emitPrepareForSleep(PrivateBus& bus, bool sleeping);

}  // namespace kelto::test
