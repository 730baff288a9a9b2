/*
 * Counts watchers so that only the first start and last stop reach the hooks.
 */
#include "platform/PowerSources.h"

namespace kelto {

void PowerSources::startWatching() {
    if (m_watchers++ == 0)
        watchingStarted();
}

void PowerSources::stopWatching() {
    if (m_watchers == 0)
        return;
    if (--m_watchers == 0)
        watchingStopped();
}

}  // namespace kelto
