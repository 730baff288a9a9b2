#pragma once

#include "platform/PlatformService.h"

#include <QString>

namespace kelto {

// Tells the system that the program is doing latency-critical work for the
// user right now (the open notch), so it is not throttled meanwhile.
class ProcessActivities : public PlatformService {
    Q_OBJECT

public:
    // Begins an activity and returns its token (never 0).
    virtual quint64 begin(const QString& reason) = 0;
    // Ends the activity of `token`; unknown tokens are ignored.
    virtual void end(quint64 token) = 0;
};

}  // namespace kelto
