#pragma once

#include "model/providers/ProviderTools.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace kelto {

// Runs an agent's status command for the account check. Unlike the general
// runner it reads what the tool writes to its error stream together with its
// standard output, since some tools report their login there. Otherwise it
// runs like every tool (ProviderRegistry). Blocking: call it off the main
// thread.
class AgentAccountRunner {
public:
    // Status -1 with no output when the tool is not found or cannot be
    // started; -2 with no output when the time-out passes first (the tool's
    // group is then asked to terminate, and killed after a short grace).
    // Otherwise the exit code, or the number of the signal that ended it.
    static RunResult run(const QStringList& commandLine, double timeoutSeconds);

    // The tools' environment (ProviderRegistry::environment) for a QProcess.
    static QProcessEnvironment toolEnvironment();
};

}  // namespace kelto
