/*
 * Looks icons up by name in the current icon theme, and records a launch only for an installed
 * application.
 */
#include "platform/fake/FakeAppDirectory.h"

namespace kelto {

QIcon FakeAppDirectory::icon(const QString& appId) const {
    const QString name = iconName(appId);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

bool FakeAppDirectory::launch(const QString& appId, const QList<QUrl>& urls) {
    if (!isInstalled(appId))
        return false;
    m_launches.append({appId, urls});
    return true;
}

}  // namespace kelto
