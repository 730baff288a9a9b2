/*
 * Runs one chat turn through "codex exec" and joins two sources into one result: the event stream
 * on the output gives the thread id and any problem, the reply file gives the text. run() creates
 * the file first, because its path is part of the command line, and the file must outlive the
 * read, since its object deletes it on destruction. problemOf() then decides whether the turn
 * failed.
 */
#include "model/chat/CodexChatTurn.h"

#include "core/Localization.h"
#include "model/chat/AgentTurnOutput.h"
#include "model/chat/CodexReplyFile.h"
#include "model/providers/ProviderTools.h"

namespace kelto {

namespace {

// The setting as Codex's "-c" takes it: the name, "=" and the value in
// double quotes, all one argument.
QString quotedSetting(const char* name, const QString& value) {
    // For example sandbox_mode and read-only give sandbox_mode="read-only".
    return QLatin1String(name) + QLatin1String("=\"") + value + u'"';
}

// The German failure of a run that ended, or none when it answered.
std::optional<QString> problemOf(int status, const AgentTurnOutput::CodexEvents& events, const QString& reply) {
    // The order picks the message when several signs apply: a time-out wins over a problem from
    // the events, and that over the bare status. An empty reply is a failure even with status 0.
    if (status == AgentTurnOutput::kTimedOut)
        return L("Keine Antwort nach 10 Minuten");
    if (events.problem)
        return AgentTurnOutput::codexError(*events.problem);
    if (status != 0 || reply.isEmpty())
        return L("Codex ist ausgestiegen (%d)", status);
    return std::nullopt;
}

}  // namespace

CodexChatTurn::CodexChatTurn(double timeoutSeconds) : m_timeoutSeconds(timeoutSeconds) {}

QStringList CodexChatTurn::commandLine(const QString& message, const std::optional<QString>& session,
                                       const ChatRunOptions& options, const QString& replyFile) {
    QStringList arguments{QStringLiteral("codex"), QStringLiteral("exec")};
    // "resume" is a subcommand of "exec", so it and the session id come before the options.
    if (session)
        arguments << QStringLiteral("resume") << *session;
    arguments << QStringLiteral("--skip-git-repo-check") << QStringLiteral("--json") << QStringLiteral("-o")
              << replyFile;
    if (!options.model.isEmpty())
        arguments << QStringLiteral("-m") << options.model;
    if (!options.effort.isEmpty())
        arguments << QStringLiteral("-c") << quotedSetting("model_reasoning_effort", options.effort);
    // Writing needs Code mode; any other mode falls to read-only. The setting is passed for
    // resumed sessions as well, so a change of mode applies from the next turn.
    const QString sandbox = options.mode == ChatMode::Code ? QStringLiteral("workspace-write")
                                                           : QStringLiteral("read-only");
    arguments << QStringLiteral("-c") << quotedSetting("sandbox_mode", sandbox);
    arguments << QStringLiteral("--") << message;
    return arguments;
}

ChatTurnResult CodexChatTurn::run(const QString& message, const std::optional<QString>& session,
                                  const ChatRunOptions& options) const {
    // Removed when the turn ends, on every path.
    const std::unique_ptr<CodexReplyFile> replyFile = CodexReplyFile::create();
    // Nothing has been started yet, so the session stays as it was.
    if (!replyFile)
        return {NotchChatLine::error(L("Die Antwortdatei für Codex lässt sich nicht anlegen.")), session};
    // The reply is complete once Codex has written it into the file.
    const CodexReplyFile& reply = *replyFile;
    const RunResult result =
        ProviderRegistry::run(commandLine(message, session, options, replyFile->path()), m_timeoutSeconds,
                              options.folder, [&reply](const QByteArray&) { return !reply.reply().isEmpty(); });
    if (result.status == AgentTurnOutput::kNotStarted)
        return {NotchChatLine::error(L("Codex-CLI nicht gefunden")), std::nullopt};

    const AgentTurnOutput::CodexEvents events = AgentTurnOutput::codexEvents(result.output);
    const QString text = reply.reply();
    // On failure the session passed in wins, and the reported thread is used only when there was
    // none; on success it is the other way round. With session A and reported thread B, a failed
    // turn keeps A and an answered one moves to B. A first turn that fails after its thread began
    // can thus still be resumed.
    if (const std::optional<QString> problem = problemOf(result.status, events, text))
        return {NotchChatLine::error(*problem), session ? session : events.thread};
    return {NotchChatLine::agent(text), events.thread ? events.thread : session};
}

}  // namespace kelto
