/*
 * Carries one chat turn from the message to its reply line, choosing between a code agent's
 * command, a described provider's command and a described provider's HTTP route. Commands run on
 * the turn pool; a route fetches its token there first and then sends the request. Each of these
 * paths ends in one method that stores a returned session id and hands over the line. Turns
 * refused up front skip that step and answer through the event loop, so the callback doesn't run
 * inside the call that started the turn.
 */
#include "model/chat/ChatTurns.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/WorkPool.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/AgentTurnOutput.h"
#include "model/chat/ChatFolders.h"
#include "model/chat/ClaudeChatTurn.h"
#include "model/chat/CodexChatTurn.h"
#include "model/chat/CustomChatTurn.h"
#include "model/providers/ProviderRegistry.h"

#include <QMetaObject>

namespace kelto {

Q_DECLARE_LOGGING_CATEGORY(logNotchChat)

namespace {

// A session id goes into the tool's command line as an argument of its own.
// The one handed in was read from the settings, where it may have been put
// before ids were checked, or by hand: only a plain token is resumed, else
// the turn starts a new conversation.
std::optional<QString> commandSession(const std::optional<QString>& stored) {
    // An absent session passes through as it is, so the warning below is logged only for an id
    // that is present and refused.
    if (!stored || AgentTurnOutput::isPlainToken(*stored))
        return stored;
    qCWarning(logNotchChat) << "the stored chat session is no plain token; a new conversation starts";
    return std::nullopt;
}

}  // namespace

ChatTurns::ChatTurns(Defaults& defaults, WorkPool& turnPool, SecretStore& secrets, const Limits& limits,
                     QObject* parent)
    : QObject(parent), m_defaults(defaults), m_pool(turnPool), m_secrets(secrets), m_limits(limits) {}

ChatTurns::ChatTurns(Defaults& defaults, WorkPool& turnPool, SecretStore& secrets, QObject* parent)
    : ChatTurns(defaults, turnPool, secrets, Limits(), parent) {}

void ChatTurns::run(const NotchChatProvider& provider, const QString& message, const std::optional<QString>& session,
                    const QString& conversation, const ChatRunOptions& options, Done done) {
    // Agents get the checked session; the custom path gets the raw one, because only its command
    // branch needs the check.
    if (provider.isCodeAgent())
        runAgent(provider, message, commandSession(session), conversation, options, std::move(done));
    else
        runCustom(provider, message, session, conversation, std::move(done));
}

void ChatTurns::runAgent(const NotchChatProvider& provider, const QString& message,
                         const std::optional<QString>& session, const QString& conversation,
                         const ChatRunOptions& options, Done done) {
    // Only Code mode depends on a valid project folder, so a Chat turn goes ahead without this
    // check.
    if (options.mode == ChatMode::Code && !ChatFolders::validCodeFolder(options.folder))
        return answerLater(NotchChatLine::error(L("Wähle zuerst einen vorhandenen Projektordner für Code.")),
                           std::move(done));
    // A local reference lets the job capture the settings without `this`, so nothing of this
    // object is used on the pool's thread. The settings have to outlive the job.
    Defaults& defaults = m_defaults;
    const double timeout = m_limits.agentSeconds;
    // Every code agent other than "claude" takes the Codex branch below, so a third one would need
    // its own case here.
    const bool claude = provider.rawValue == QLatin1String("claude");
    m_pool.run(
        this,
        [&defaults, claude, message, session, conversation, options, timeout] {
            if (claude)
                return ClaudeChatTurn(defaults, conversation, timeout).run(message, session, options);
            return CodexChatTurn(timeout).run(message, session, options);
        },
        [this, conversation, done = std::move(done)](const ChatTurnResult& result) {
            finish(result, conversation, done);
        });
}

void ChatTurns::runCustom(const NotchChatProvider& provider, const QString& message,
                          const std::optional<QString>& session, const QString& conversation, Done done) {
    const std::optional<CustomProvider> definition = ProviderRegistry::definition(provider.rawValue);
    // Covers both a provider that is no longer registered and one that is registered without a
    // chat description.
    if (!definition || !definition->chat)
        return answerLater(
            NotchChatLine::error(L("Für %@ ist kein Chat beschrieben", provider.label())),
            std::move(done));
    // Copied because the definition ends with this method, while the job and the request go on
    // using the description after it has returned.
    const CustomProvider::Chat chat = *definition->chat;
    // A route sends the session inside its JSON body, whatever it holds.
    if (chat.http)
        return sendOverRoute(provider.rawValue, *chat.http, message, session, conversation, std::move(done));
    const double timeout = m_limits.commandSeconds;
    m_pool.run(
        this,
        [chat, message, session = commandSession(session), timeout] {
            return CustomChatTurn(timeout).run(chat, message, session);
        },
        [this, conversation, done = std::move(done)](const ChatTurnResult& result) {
            finish(result, conversation, done);
        });
}

void ChatTurns::sendOverRoute(const QString& providerId, const CustomProvider::HTTP& http, const QString& message,
                              const std::optional<QString>& session, const QString& conversation, Done done) {
    // The secret service may keep a caller waiting; the request itself runs
    // on the main thread's event loop.
    SecretStore& secrets = m_secrets;
    m_pool.run(
        this, [http, providerId, &secrets] { return CustomChatRoute::token(http, providerId, secrets); },
        [this, http, message, session, conversation, done = std::move(done)](const QString& token) {
            // Runs once the token is there. The session goes along unchecked, as it doesn't become
            // a command-line argument here.
            CustomChatRoute::send(m_network, http, message, session, token, m_limits.route, this,
                                  [this, conversation, done](const ChatTurnResult& result) {
                                      // Captures a copy of `done`: the enclosing lambda isn't
                                      // mutable, so its captures are const and can't be moved
                                      // from.
                                      finish(result, conversation, done);
                                  });
        });
}

void ChatTurns::finish(const ChatTurnResult& result, const QString& conversation, const Done& done) {
    // Stored before the callback runs, so a callback that starts the next turn at once can already
    // read the new id. A result without a session leaves the stored one in place.
    if (result.session)
        ChatSettings::session.set(m_defaults, conversation, *result.session);
    done(result.line);
}

void ChatTurns::answerLater(const NotchChatLine& line, Done done) {
    // Queued even though the answer is known, so `done` runs after run() has returned, and a
    // caller can finish its own bookkeeping first. The call is dropped if this object is destroyed
    // before then.
    QMetaObject::invokeMethod(
        this, [line, done = std::move(done)] { done(line); }, Qt::QueuedConnection);
}

}  // namespace kelto
