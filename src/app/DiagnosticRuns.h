#pragma once

#include <QString>

namespace kelto {

class AppServices;

// The developer runs that watch the program rather than drive it by script:
// each starts once, at the end of start-up, and leaves the program running.
namespace DiagnosticRuns {

// KELTO_WORKLOG: the work-log run into `logPath`, its long phases as long
// as KELTO_WORKLOG_SECONDS says.
void startWorkLog(AppServices& services, const QString& logPath);
// KELTO_SHARESPIKE: the share probe into `logPath`.
void startShareSpike(AppServices& services, const QString& logPath);

}  // namespace DiagnosticRuns
}  // namespace kelto
