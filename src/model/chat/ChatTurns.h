#pragma once

#include "model/chat/ChatTurnRunner.h"

namespace kelto {

class Defaults;
class WorkPool;

// The program's chat turn runner: runs Claude Code and Codex through their
// command lines and user-defined providers through their own command or web
// route, each turn off the main thread.
class ChatTurns : public QObject, public ChatTurnRunner {
    Q_OBJECT

public:
    ChatTurns(Defaults& defaults, WorkPool& pool, QObject* parent = nullptr);

    void run(const NotchChatProvider& provider, const QString& message, const std::optional<QString>& session,
             const QString& sessionKey, const ChatRunOptions& options, Done done) override;

private:
    Defaults& m_defaults;
    WorkPool& m_pool;
};

}  // namespace kelto
