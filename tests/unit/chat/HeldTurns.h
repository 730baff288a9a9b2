#pragma once

#include "model/chat/ChatTurnRunner.h"

#include <QList>

namespace kelto::test {

// A turn runner the test answers by hand, so a turn can stay in flight
// while the user switches provider or account.
class HeldTurns : public ChatTurnRunner {
public:
    struct Call {
        NotchChatProvider provider;
        QString message;
        std::optional<QString> session;
        QString conversation;
        ChatRunOptions options;
        Done done;
    };

    void run(const NotchChatProvider& provider, const QString& message, const std::optional<QString>& session,
             const QString& conversation, const ChatRunOptions& options, Done done) override {
        calls.append({provider, message, session, conversation, options, std::move(done)});
    }

    QList<Call> calls;
};

}  // namespace kelto::test
