#pragma once

#include "platform/AppDirectory.h"

#include <QHash>
#include <QList>

namespace kelto {

// Applications a test declares installed; launches are recorded.
class FakeAppDirectory : public AppDirectory {
public:
    struct Application {
        QString name;
        QString iconName;
        QString desktopFile;
    };
    struct Launch {
        QString appId;
        QList<QUrl> urls;
        bool operator==(const Launch&) const = default;
    };

    void install(const QString& appId, const Application& application) { m_apps.insert(appId, application); }
    void uninstall(const QString& appId) { m_apps.remove(appId); }

    bool isInstalled(const QString& appId) const override { return m_apps.contains(appId); }
    QString desktopFile(const QString& appId) const override { return m_apps.value(appId).desktopFile; }
    QString displayName(const QString& appId) const override { return m_apps.value(appId).name; }
    QString iconName(const QString& appId) const override { return m_apps.value(appId).iconName; }
    QIcon icon(const QString& appId) const override;
    bool launch(const QString& appId, const QList<QUrl>& urls = {}) override;

    QList<Launch> launches() const { return m_launches; }

private:
    QHash<QString, Application> m_apps;
    QList<Launch> m_launches;
};

}  // namespace kelto
