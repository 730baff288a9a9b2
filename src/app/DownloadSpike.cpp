/*
 * Empties the log at the given path, then writes a single line naming the Downloads folder; it
 * leaves nothing running afterwards.
 */
#include "app/DownloadSpike.h"

#include "core/SpikeLog.h"

#include <QStandardPaths>

namespace kelto::DownloadSpike {

void start(const QString& logPath) {
    const SpikeLog log(logPath);
    log.clear();
    log.write(QStringLiteral("nicht verfügbar: dieses System veröffentlicht keinen Dateifortschritt für ") +
              QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

}  // namespace kelto::DownloadSpike
