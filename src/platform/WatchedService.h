#pragma once

#include "platform/PlatformService.h"

namespace kelto {

// A platform service that reports changes only while someone watches: the
// backend follows its source from the first startWatching() to the last
// stopWatching(). Every startWatching() needs its own stopWatching().
class WatchedService : public PlatformService {
    Q_OBJECT

public:
    using PlatformService::PlatformService;

    void startWatching();
    void stopWatching();
    int watcherCount() const { return m_watchers; }

protected:
    virtual void watchingStarted() = 0;
    virtual void watchingStopped() = 0;

private:
    int m_watchers = 0;
};

}  // namespace kelto
