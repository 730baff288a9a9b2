#include "model/chat/ChatProjectTurns.h"

#include <QDir>
#include <QFileInfo>

namespace kelto {

QString ChatProjectTurns::key(const QString& agent, const QString& folder) {
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    // A folder that does not exist (any more) keeps its cleaned path, so its
    // claim can still be released.
    const QString path = resolved.isEmpty() ? QDir::cleanPath(folder) : resolved;
    return agent + QLatin1Char(':') + path;
}

bool ChatProjectTurns::begin(const QString& agent, const QString& folder) {
    const QString claim = key(agent, folder);
    if (m_claims.contains(claim))
        return false;
    m_claims.insert(claim);
    return true;
}

void ChatProjectTurns::end(const QString& agent, const QString& folder) {
    m_claims.remove(key(agent, folder));
}

bool ChatProjectTurns::isRunning(const QString& agent, const QString& folder) const {
    return m_claims.contains(key(agent, folder));
}

}  // namespace kelto
