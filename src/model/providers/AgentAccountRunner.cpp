/*
 * Forwards status commands to ProviderRegistry and repacks its variables in the type QProcess
 * takes.
 */
#include "model/providers/AgentAccountRunner.h"

#include <QProcessEnvironment>

namespace kelto {

QProcessEnvironment AgentAccountRunner::toolEnvironment() {
    // Starts empty, not from the system environment, so it holds just the registry's variables.
    QProcessEnvironment environment;
    const QHash<QString, QString> variables = ProviderRegistry::environment();
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.insert(it.key(), it.value());
    return environment;
}

RunResult AgentAccountRunner::run(const QStringList& commandLine, double timeoutSeconds) {
    return ProviderRegistry::runWithErrors(commandLine, timeoutSeconds);
}

}  // namespace kelto
