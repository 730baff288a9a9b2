/*
 * Runs one agent turn through its command-line tool and reduces exit status and output to an
 * Outcome; it also builds the functions with which the mirror reaches the real agents.
 * resumeWithTool() picks resume() or resumeCodex() by agent and hands over runTool(), while other
 * callers can pass their own Run. Both check the session before anything runs and judge the result
 * afterwards: Claude Code by the JSON object it prints, Codex by its reply file and event stream
 * together.
 */
#include "core/Localization.h"
#include "model/archives/ArchiveMemos.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/CodexArchive.h"
#include "model/chat/AgentTurnOutput.h"
#include "model/chat/CodexReplyFile.h"
#include "model/providers/AgentAccounts.h"
#include "model/sessions/SessionMirror.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kelto {

namespace {

// What the resumed turns refuse before anything runs: an id that is not a
// plain session id could be taken as an option or name another file, and a
// folder that is gone cannot hold the session's project.
bool runnable(const ArchiveSession& session) {
    return SessionMirror::isSessionId(session.id) && SessionMirror::isProjectFolder(session.folder);
}

// The 15 minutes are replyTimeoutSeconds (900 s) written out; change both together.
QString timedOut() { return L("Keine Antwort nach 15 Minuten"); }

}  // namespace

SessionMirror::Outcome SessionMirror::resume(const ArchiveSession& session, const QString& text, const Run& run) {
    if (!runnable(session))
        return Outcome::failure(L("Sitzung oder Projektordner ungültig"));
    // The text comes after "--", so a reply such as "-h" stays a prompt and is not read as an
    // option.
    const RunResult result = run({QStringLiteral("claude"), QStringLiteral("-p"), QStringLiteral("--output-format"),
                                  QStringLiteral("json"), QStringLiteral("--resume"), session.id,
                                  QStringLiteral("--permission-mode"), QStringLiteral("acceptEdits"),
                                  QStringLiteral("--"), text},
                                 replyTimeoutSeconds, session.folder);
    if (result.status == AgentTurnOutput::kNotStarted)
        return Outcome::failure(L("Claude Code nicht gefunden"));
    const QJsonDocument document = QJsonDocument::fromJson(result.output);
    // The output is examined before the status, because a failed run may still print an object
    // that holds the reason. The timeout message is used only when there is no such object.
    if (!document.isObject()) {
        if (result.status == AgentTurnOutput::kTimedOut)
            return Outcome::failure(timedOut());
        return Outcome::failure(L("Claude Code ist ausgestiegen (%d)", result.status));
    }
    const QJsonObject reply = document.object();
    // An error can be flagged in the object although the exit status is 0, so either sign counts
    // as a failure.
    if (result.status != 0 || reply.value(QStringLiteral("is_error")).toBool(false)) {
        const QJsonValue message = reply.value(QStringLiteral("result"));
        return Outcome::failure(
            AgentTurnOutput::claudeError(message.isString() ? message.toString() : QString(), result.status));
    }
    const QJsonValue id = reply.value(QStringLiteral("session_id"));
    // Without a session id in the answer the conversation is taken to continue in the old session.
    // An id that is present but malformed fails below, since continuedSession() would build a file
    // name from it.
    const QString continued = id.isString() ? id.toString() : session.id;
    if (!isSessionId(continued))
        return Outcome::failure(L("Ungültige Sitzungsantwort"));
    return Outcome::success(continued);
}

SessionMirror::Outcome SessionMirror::resumeCodex(const ArchiveSession& session, const QString& text,
                                                  const Run& run) {
    if (!runnable(session))
        return Outcome::failure(L("Sitzung oder Projektordner ungültig"));
    // The object is held until the function returns, because the tool writes to its path during
    // the run and the reply is read from it afterwards.
    const std::unique_ptr<CodexReplyFile> replyFile = CodexReplyFile::create();
    if (!replyFile)
        return Outcome::failure(L("Die Antwortdatei für Codex lässt sich nicht anlegen."));
    // The inner quotes belong to the argument: Codex parses a -c value as TOML, where a string is
    // quoted.
    const RunResult result =
        run({QStringLiteral("codex"), QStringLiteral("exec"), QStringLiteral("resume"), session.id,
             QStringLiteral("--skip-git-repo-check"), QStringLiteral("--json"), QStringLiteral("-o"), replyFile->path(),
             QStringLiteral("-c"), QStringLiteral("sandbox_mode=\"workspace-write\""), QStringLiteral("--"), text},
            replyTimeoutSeconds, session.folder);
    if (result.status == AgentTurnOutput::kNotStarted)
        return Outcome::failure(L("Codex-CLI nicht gefunden"));
    const bool replied = !replyFile->reply().isEmpty();
    const AgentTurnOutput::CodexEvents events = AgentTurnOutput::codexEvents(result.output);
    // All three signs must agree. Exit status 0 with an empty reply file and no reported problem
    // is still a failure and ends in the last message, with 0 as its number.
    if (result.status == 0 && replied && !events.problem)
        return Outcome::success(session.id);
    // Tested before the events, so a run that was cut off reports the timeout and not a problem it
    // happened to mention earlier.
    if (result.status == AgentTurnOutput::kTimedOut)
        return Outcome::failure(timedOut());
    if (events.problem)
        return Outcome::failure(AgentTurnOutput::codexError(*events.problem));
    return Outcome::failure(L("Codex ist ausgestiegen (%d)", result.status));
}

RunResult SessionMirror::runTool(const QStringList& commandLine, double timeoutSeconds, const QString& folder) {
    return ProviderRegistry::run(commandLine, timeoutSeconds, folder);
}

SessionMirror::Outcome SessionMirror::resumeWithTool(const ArchiveSession& session, const QString& text) {
    return session.agent == ArchiveAgent::Codex ? resumeCodex(session, text, runTool) : resume(session, text, runTool);
}

SessionMirror::Functions SessionMirror::standardFunctions(AgentAccounts& accounts, const SessionFileIndex& files,
                                                         ArchiveMemos& memos, Scopes scopes) {
    Functions functions;
    functions.scopes = std::move(scopes);
    // `accounts`, like `files` and `memos` below, is captured by reference and must outlive the
    // returned functions.
    functions.verify = [&accounts](ArchiveAgent agent, std::function<void(bool)> done) {
        const ProviderKind kind = ProviderKind::of(agent);
        accounts.verify(kind, [&accounts, kind, done = std::move(done)] {
            // The state is read only once the check has finished, so it is the fresh one; no state
            // at all counts as not usable.
            const std::optional<AgentAccountState> state = accounts.state(kind);
            done(state && state->isSignedIn());
        });
    };
    functions.send = resumeWithTool;
    functions.available = [](ArchiveAgent agent) {
        return ProviderRegistry::executable(agent == ArchiveAgent::Codex ? QStringLiteral("codex")
                                                                          : QStringLiteral("claude"))
            .has_value();
    };
    // The limit applies to each archive separately, and the Codex sessions are appended after the
    // Claude ones. The joined list is therefore not ordered by date across agents; newest() does
    // that.
    functions.read = [&files, &memos] {
        return ClaudeCodeArchive::sessions(listLimit, files, memos.claudeRoot, memos.claude) +
               CodexArchive::sessions(listLimit, files, memos.codexRoot, memos.codex);
    };
    return functions;
}

}  // namespace kelto
