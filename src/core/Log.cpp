/*
 * Defines the logging categories that the header declares for other code.
 */
#include "core/Log.h"

namespace kelto {
KELTO_LOG_CATEGORY(logCore, "core")
KELTO_LOG_CATEGORY(logPlatform, "platform")
}  // namespace kelto
