#pragma once

#include <QString>

namespace kelto {

// The probe of file progress that other programs publish for the user's
// Downloads folder. The Linux desktop publishes no such progress, so the
// probe empties its log and says once that it is unavailable.
namespace DownloadSpike {

void start(const QString& logPath);

}  // namespace DownloadSpike
}  // namespace kelto
