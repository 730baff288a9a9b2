#include "model/chat/ChatProjectTurns.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kelto::ChatProjectTurns {

namespace {

QSet<QString>& running() {
    static QSet<QString> claims;
    return claims;
}

}  // namespace

QString key(const QString& agent, const QString& folder) {
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    // A folder that does not exist (any more) keeps its cleaned path, so its
    // claim can still be released.
    const QString path = resolved.isEmpty() ? QDir::cleanPath(folder) : resolved;
    return agent + QLatin1Char(':') + path;
}

bool begin(const QString& agent, const QString& folder) {
    const QString claim = key(agent, folder);
    if (running().contains(claim))
        return false;
    running().insert(claim);
    return true;
}

void end(const QString& agent, const QString& folder) {
    running().remove(key(agent, folder));
}

bool isRunning(const QString& agent, const QString& folder) {
    return running().contains(key(agent, folder));
}

}  // namespace kelto::ChatProjectTurns
