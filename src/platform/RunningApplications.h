#pragma once

#include "platform/PlatformService.h"

#include <QList>
#include <QString>

namespace kelto {

// The applications running in the user's session, asked for by the
// identifiers other programs are known by (as in AppDirectory). Only the
// user's own processes count.
class RunningApplications : public PlatformService {
    Q_OBJECT

public:
    // The process ids of the application `appId`, lowest first; empty when it
    // does not run or the identifier names no known application. Reads the
    // process table: call it off the main thread.
    virtual QList<qint64> processIds(const QString& appId) const = 0;
};

}  // namespace kelto
