#include "model/chat/NotchChat.h"

#include "core/Defaults.h"

namespace kelto {

namespace {
const QString providerKey = QStringLiteral("notchChatProvider");
}

NotchChat::NotchChat(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults) {
    readProvider();
    connect(&m_defaults, &Defaults::changed, this, [this](const QString& key) {
        if (key == providerKey)
            readProvider();
    });
}

// A stored id is taken as it stands; the application keeps it one that is
// switched on.
void NotchChat::readProvider() {
    const QString stored = m_defaults.string(providerKey).value_or(QString());
    const NotchChatProvider provider{stored.isEmpty() ? QStringLiteral("claude") : stored};
    if (provider == m_provider)
        return;
    m_provider = provider;
    Q_EMIT providerChanged();
}

}  // namespace kelto
