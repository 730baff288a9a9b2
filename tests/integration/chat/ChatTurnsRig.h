#pragma once

#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/chat/ChatTurns.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace kelto::test {

// The program's turn runner in a fresh home, over a pool of its own and an
// in-memory secret service, with a way to wait for a turn's line.
struct ChatTurnsRig {
    // What one turn handed back, and whether it did so from inside run().
    struct Answer {
        std::optional<NotchChatLine> line;
        bool fromInsideRun = false;
    };

    explicit ChatTurnsRig(const ChatTurns::Limits& limits = {})
        : defaults(home.configHome() + QStringLiteral("/kelto/defaults.json"), plainCommandLine),
          turns(defaults, pool, secrets, limits) {
        QDir().mkpath(project());
    }

    // A folder an agent may work in, in code mode.
    QString project() const { return home.path(QStringLiteral("work/app")); }

    ChatRunOptions options(ChatMode mode = ChatMode::Chat, const QString& model = {},
                           const QString& effort = {}) const {
        return {model, effort, mode, project()};
    }

    // Runs one turn and waits for its line (none when none came in time).
    Answer run(const QString& provider, const QString& message, const std::optional<QString>& session,
               const QString& conversation, const ChatRunOptions& options) {
        auto answer = std::make_shared<Answer>();
        auto insideRun = std::make_shared<bool>(true);
        turns.run({provider}, message, session, conversation, options, [answer, insideRun](const NotchChatLine& line) {
            answer->line = line;
            answer->fromInsideRun = *insideRun;
        });
        *insideRun = false;
        if (!QTest::qWaitFor([&] { return answer->line.has_value(); }, 30000))
            qWarning("ChatTurnsRig: no answer within 30 s");
        return *answer;
    }

    TestHome home;
    Defaults defaults;
    FakeSecretStore secrets;
    WorkPool pool{QStringLiteral("test.turns"), 4};
    ChatTurns turns;
};

}  // namespace kelto::test

using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(kelto::NotchChatLine::Role)
