#pragma once

#include "platform/PlatformService.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kelto {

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
};

}  // namespace kelto
