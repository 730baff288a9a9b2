/*
 * Turns nested watch calls into one start and one stop of the backend.
 */
#include "platform/WatchedService.h"

namespace kelto {

void WatchedService::startWatching() {
    if (m_watchers++ == 0)
        watchingStarted();
}

void WatchedService::stopWatching() {
    // A surplus stop is ignored, keeping the count from going negative.
    if (m_watchers == 0)
        return;
    if (--m_watchers == 0)
        watchingStopped();
}

}  // namespace kelto
