/*
 * Runs one chat turn through the claude command line and turns what it prints into a chat line
 * plus the session id to keep. run() builds the arguments with commandLine(), blocks until the
 * tool ends and reads the reply through AgentTurnOutput. Besides its result it changes the shared
 * Defaults: it stores the model label the tool reports, and removes the conversation's session
 * when the tool no longer finds it, then runs the turn once more without one.
 */
#include "model/chat/ClaudeChatTurn.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/AgentTurnOutput.h"
#include "model/chat/ChatKeys.h"
#include "model/providers/ProviderTools.h"

namespace kelto {

ClaudeChatTurn::ClaudeChatTurn(Defaults& defaults, QString conversation, double timeoutSeconds)
    : m_defaults(defaults), m_conversation(std::move(conversation)), m_timeoutSeconds(timeoutSeconds) {}

QStringList ClaudeChatTurn::commandLine(const QString& message, const std::optional<QString>& session,
                                        const ChatRunOptions& options) {
    QStringList arguments{QStringLiteral("claude"), QStringLiteral("-p"), QStringLiteral("--output-format"),
                          QStringLiteral("json")};
    if (session)
        arguments << QStringLiteral("--resume") << *session;
    if (!options.model.isEmpty())
        arguments << QStringLiteral("--model") << options.model;
    if (!options.effort.isEmpty())
        arguments << QStringLiteral("--effort") << options.effort;
    if (options.mode == ChatMode::Code)
        arguments << QStringLiteral("--permission-mode") << QStringLiteral("acceptEdits");
    else
        arguments << QStringLiteral("--tools") << QString();
    // "--" ends the options, so a message such as "--help" reaches the tool as text and not as a
    // switch.
    arguments << QStringLiteral("--") << message;
    return arguments;
}

ChatTurnResult ClaudeChatTurn::run(const QString& message, const std::optional<QString>& session,
                                   const ChatRunOptions& options) const {
    // The reply is one JSON object, printed at the end of the turn.
    const RunResult result =
        ProviderRegistry::run(commandLine(message, session, options), m_timeoutSeconds, options.folder,
                              [](const QByteArray& output) { return AgentTurnOutput::claudeReply(output).has_value(); });
    if (result.status == AgentTurnOutput::kNotStarted)
        return {NotchChatLine::error(L("Claude Code nicht gefunden")), std::nullopt};

    const std::optional<AgentTurnOutput::ClaudeReply> reply = AgentTurnOutput::claudeReply(result.output);
    if (!reply) {
        // Status 0 without a readable reply means the tool ended normally but said nothing usable;
        // with another status the message is made from that status, as there is no reply text to
        // quote.
        const QString problem =
            result.status == 0 ? L("Keine Antwort") : AgentTurnOutput::claudeError(QString(), result.status);
        return {NotchChatLine::error(problem), std::nullopt};
    }
    const QString& text = reply->text;
    if (reply->modelLabel)
        ChatSettings::model.set(m_defaults, ChatKeys::member(QStringLiteral("claude"), m_defaults), *reply->modelLabel);

    // Either sign is enough: a reply marked as an error fails the turn even with status 0.
    const bool failed = result.status != 0 || reply->isError;
    if (!failed)
        return {NotchChatLine::agent(text.isEmpty() ? L("Keine Antwort") : text), reply->session};
    // A session that Claude Code has forgotten would fail every later turn
    // too: the conversation starts afresh instead.
    if (session && text.contains(QLatin1String("No conversation found"), Qt::CaseInsensitive)) {
        // Removed before the retry, so the stale id is gone even if the second run fails too. The
        // retry passes no session, so this branch cannot be taken again and the recursion ends
        // after one step.
        ChatSettings::session.remove(m_defaults, m_conversation);
        return run(message, std::nullopt, options);
    }
    // The session passed in is returned, so a failed turn does not cost the conversation its
    // thread.
    return {NotchChatLine::error(AgentTurnOutput::claudeError(text, result.status)), session};
}

}  // namespace kelto
