/*
 * Judges the login by the tool's exit status and text, then adds an identity from the login
 * record. checkAccount goes from the cheapest test to the last: executable present, status
 * command, record file.
 */
#include "model/providers/Codex.h"

#include "core/Text.h"
#include "model/providers/AccountScope.h"
#include "model/providers/AgentAccountRunner.h"

#include <QDir>

namespace kelto::Codex {

QStringList statusCommand() {
    return {QString::fromLatin1(tool), QStringLiteral("login"), QStringLiteral("status")};
}

QStringList loginCommand() {
    return {QString::fromLatin1(tool), QStringLiteral("login")};
}

QUrl installPage() {
    return QUrl(QStringLiteral("https://github.com/openai/codex#installing-and-running-codex-cli"));
}

QString authFile() {
    return QDir::homePath() + QStringLiteral("/.codex/auth.json");
}

AgentAccountState readStatus(const RunResult& result) {
    const QString text = Text::trimBlanksAndNewlines(QString::fromUtf8(result.output));
    // The text "Not logged in" also contains "logged in", so the first search alone would take it
    // for a login.
    const bool signedIn = result.status == 0 && text.contains(QLatin1String("logged in"), Qt::CaseInsensitive) &&
                          !text.contains(QLatin1String("not logged in"), Qt::CaseInsensitive);
    if (!signedIn)
        return AgentAccountState::signedOut();
    // "Logged in using ChatGPT" becomes "ChatGPT"; a text without that phrase is shown whole.
    return AgentAccountState::signedIn(QString(text).remove(QStringLiteral("Logged in using ")));
}

AgentAccountChecked checkAccount() {
    if (!ProviderRegistry::executable(QString::fromLatin1(tool)))
        return {AgentAccountState::missing(), std::nullopt};
    const AgentAccountState state = readStatus(AgentAccountRunner::run(statusCommand(), statusTimeoutSeconds));
    // Stopping here keeps a record file left on disk from giving an identity to a signed-out
    // state.
    if (!state.isSignedIn())
        return {state, std::nullopt};
    return {state, AccountScope::codexIdentity(authFile())};
}

}  // namespace kelto::Codex
