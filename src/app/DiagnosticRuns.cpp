/*
 * Starts two developer runs that differ in lifetime: the work log deletes itself when finished,
 * the share probe is kept.
 */
#include "app/DiagnosticRuns.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/ShareSpike.h"
#include "app/WorkLogRun.h"
#include "model/devtools/WorkLogLines.h"

#include <optional>

namespace kelto::DiagnosticRuns {

void startWorkLog(AppServices& services, const QString& logPath) {
    std::optional<QString> seconds;
    // An unset variable stays nullopt while one set to nothing arrives as an empty string, so
    // phaseSeconds can tell them apart.
    if (qEnvironmentVariableIsSet("KELTO_WORKLOG_SECONDS"))
        seconds = qEnvironmentVariable("KELTO_WORKLOG_SECONDS");
    auto* run = new WorkLogRun(services, logPath, WorkLogLines::phaseSeconds(seconds), &services.model());
    // Connected before start(), so even a finish during start() is caught.
    QObject::connect(run, &WorkLogRun::finished, run, &QObject::deleteLater);
    run->start();
}

void startShareSpike(AppServices& services, const QString& logPath) {
    // It stays for the life of the program, as later callbacks would.
    auto* probe = new ShareSpike(services, logPath, &services.model());
    probe->start();
}

}  // namespace kelto::DiagnosticRuns
