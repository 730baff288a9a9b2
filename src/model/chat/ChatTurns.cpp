#include "model/chat/ChatTurns.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "model/chat/ChatFolders.h"

namespace kelto {

ChatTurns::ChatTurns(Defaults& defaults, WorkPool& pool, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_pool(pool) {}

void ChatTurns::run(const NotchChatProvider& provider, const QString& message, const std::optional<QString>& session,
                    const QString& sessionKey, const ChatRunOptions& options, Done done) {
    Q_UNUSED(provider)
    Q_UNUSED(message)
    Q_UNUSED(session)
    Q_UNUSED(sessionKey)
    if (options.mode == ChatMode::Code && !ChatFolders::validCodeFolder(options.folder)) {
        done(NotchChatLine::error(L("Wähle zuerst einen vorhandenen Projektordner für Code.")));
        return;
    }
    // The agents' and the user-defined providers' turns are not wired yet.
    done(NotchChatLine::error(L("Keine Antwort")));
}

}  // namespace kelto
