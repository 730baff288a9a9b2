#pragma once

#include "platform/PlatformService.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace kelto {

// An installed application as a running program's process reveals it.
struct InstalledApplication {
    QString name;       // in the interface language
    QString desktopId;  // the desktop file's id, such as "code.desktop"
    bool operator==(const InstalledApplication&) const = default;
};

// The applications installed on this machine, asked for by the identifiers
// other programs are known by (for example "com.spotify.client"). An
// application that is not installed is an ordinary answer, never an error:
// the name and icon are then empty and launching does nothing.
class AppDirectory : public PlatformService {
    Q_OBJECT

public:
    virtual bool isInstalled(const QString& appId) const = 0;

    // The desktop-file ids ("org.example.App.desktop") that may stand for
    // `appId`, in order of preference, whether installed or not; empty when
    // the identifier cannot name one.
    virtual QStringList desktopIds(const QString& appId) const = 0;

    // The file that describes the installed application, empty when none.
    virtual QString desktopFile(const QString& appId) const = 0;

    // The application's name in the interface language.
    virtual QString displayName(const QString& appId) const = 0;

    // The icon's theme name, or an absolute path to an image.
    virtual QString iconName(const QString& appId) const = 0;
    virtual QIcon icon(const QString& appId) const = 0;

    // Starts the application, handing it `urls` when it takes any. False
    // when it is not installed or could not be started.
    virtual bool launch(const QString& appId, const QList<QUrl>& urls = {}) = 0;

    // The shown application whose program has the file name `programName`
    // (such as "code"); none when no installed application starts it. Safe
    // from any thread.
    virtual std::optional<InstalledApplication> applicationOfProgram(const QString& programName) const = 0;

    // A desktop-file id without its ".desktop" ("org.example.App"), the form
    // in which programs name one another.
    static QString bareId(QString desktopId);
};

}  // namespace kelto
