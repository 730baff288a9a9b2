#include "model/chat/NotchChat.h"

#include "core/Defaults.h"
#include "core/settings/ChatSettings.h"

namespace kelto {

NotchChat::NotchChat(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults) {
    readProvider();
    ChatSettings::provider.watch(m_defaults, this, [this] { readProvider(); });
}

// A stored id is taken as it stands; the application keeps it one that is
// switched on.
void NotchChat::readProvider() {
    const QString stored = ChatSettings::provider.value(m_defaults);
    const NotchChatProvider provider{stored.isEmpty() ? QStringLiteral("claude") : stored};
    if (provider == m_provider)
        return;
    m_provider = provider;
    Q_EMIT providerChanged();
}

}  // namespace kelto
