/*
 * Cuts one trailing ".desktop", matched case-sensitively, and returns other ids unchanged.
 */
#include "platform/AppDirectory.h"

namespace kelto {

QString AppDirectory::bareId(QString desktopId) {
    if (desktopId.endsWith(QLatin1String(".desktop")))
        desktopId.chop(8);
    return desktopId;
}

}  // namespace kelto
