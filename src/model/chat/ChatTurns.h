#pragma once

#include "model/chat/ChatTurnResult.h"
#include "model/chat/ChatTurnRunner.h"
#include "model/chat/CustomChatRoute.h"
#include "model/providers/CustomProvider.h"

#include <QNetworkAccessManager>
#include <QObject>

namespace kelto {

class Defaults;
class SecretStore;
class WorkPool;

// The program's chat turn runner: runs Claude Code and Codex through their
// command lines and user-defined providers through their own command or web
// route. Blocking work runs on `turnPool`, a pool of its own, since a turn may
// hold its thread for ten minutes; the line comes back on the main thread,
// always after run() has returned, and only while this object lives.
class ChatTurns : public QObject, public ChatTurnRunner {
    Q_OBJECT

public:
    // How long a turn may take; tests shorten them.
    struct Limits {
        double agentSeconds = 600;
        double commandSeconds = 600;
        CustomChatRoute::Limits route;
    };

    ChatTurns(Defaults& defaults, WorkPool& turnPool, SecretStore& secrets, const Limits& limits,
              QObject* parent = nullptr);
    ChatTurns(Defaults& defaults, WorkPool& turnPool, SecretStore& secrets, QObject* parent = nullptr);

    void run(const NotchChatProvider& provider, const QString& message, const std::optional<QString>& session,
             const QString& conversation, const ChatRunOptions& options, Done done) override;

private:
    void runAgent(const NotchChatProvider& provider, const QString& message, const std::optional<QString>& session,
                  const QString& conversation, const ChatRunOptions& options, Done done);
    void runCustom(const NotchChatProvider& provider, const QString& message, const std::optional<QString>& session,
                   const QString& conversation, Done done);
    void sendOverRoute(const QString& providerId, const CustomProvider::HTTP& http, const QString& message,
                       const std::optional<QString>& session, const QString& conversation, Done done);
    // Stores the result's session id, then hands its line on.
    void finish(const ChatTurnResult& result, const QString& conversation, const Done& done);
    // Hands `line` on from the event loop, never from inside run().
    void answerLater(const NotchChatLine& line, Done done);

    Defaults& m_defaults;
    WorkPool& m_pool;
    SecretStore& m_secrets;
    Limits m_limits;
    QNetworkAccessManager m_network;
};

}  // namespace kelto
