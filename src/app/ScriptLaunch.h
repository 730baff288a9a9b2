#pragma once

#include <QString>

namespace kelto {

class AppServices;

// Plays the developer script of KELTO_SCRIPT against the panel after the
// pause of KELTO_SCRIPT_DELAY (10 s when absent or not a number). With
// KELTO_SCRIPT_EXIT set to exactly "1" the process ends after the run with
// status 1 if any step failed and 0 otherwise.
void launchScript(AppServices& services, const QString& script);

}  // namespace kelto
