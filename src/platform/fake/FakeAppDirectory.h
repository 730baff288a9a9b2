/*
 * Answers lookups from three independent hashes that a test fills: applications and desktop-file
 * ids by application id, and owning applications by program name. Most lookups use value(), so an
 * unknown id gives an empty text and not an error.
 */
#pragma once

#include "platform/AppDirectory.h"

#include <QHash>
#include <QList>

namespace kelto {

// Applications a test declares installed; launches are recorded.
class FakeAppDirectory : public AppDirectory {
    Q_OBJECT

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
    // Leaves the desktop ids and programs set earlier in place, so those lookups answer as before.
    void uninstall(const QString& appId) { m_apps.remove(appId); }

    // The ids `appId` maps to; without this, the id itself as a desktop-file id.
    void mapDesktopIds(const QString& appId, const QStringList& ids) { m_desktopIds.insert(appId, ids); }

    bool isInstalled(const QString& appId) const override { return m_apps.contains(appId); }
    QStringList desktopIds(const QString& appId) const override {
        // An unmapped "editor" gives "editor.desktop", installed or not. An id mapped to an empty
        // list gives that empty list, not the default.
        return m_desktopIds.value(appId, {appId + QStringLiteral(".desktop")});
    }
    QString desktopFile(const QString& appId) const override { return m_apps.value(appId).desktopFile; }
    QString displayName(const QString& appId) const override { return m_apps.value(appId).name; }
    QString iconName(const QString& appId) const override { return m_apps.value(appId).iconName; }
    QIcon icon(const QString& appId) const override;
    bool launch(const QString& appId, const QList<QUrl>& urls = {}) override;

    // Does not consult m_apps, so a program can belong to an application that isInstalled()
    // denies.
    std::optional<InstalledApplication> applicationOfProgram(const QString& programName) const override {
        const auto found = m_programs.constFind(programName);
        return found == m_programs.cend() ? std::nullopt : std::optional<InstalledApplication>(*found);
    }
    // Declares the application that starts the program `programName`.
    void setProgram(const QString& programName, const InstalledApplication& application) {
        m_programs.insert(programName, application);
    }

    QList<Launch> launches() const { return m_launches; }

private:
    QHash<QString, Application> m_apps;
    QHash<QString, InstalledApplication> m_programs;
    QHash<QString, QStringList> m_desktopIds;
    QList<Launch> m_launches;
};

}  // namespace kelto
