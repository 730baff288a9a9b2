#pragma once

#include "platform/PlatformService.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace kelto {

// Hands URLs and files to the desktop: the system's opener for a URL or a
// file, and the file manager for showing files.
//
// The program itself may open only web pages and mail addresses (http,
// https, mailto); a URL with any other scheme is opened only when the user
// typed it. A refused URL is logged (without its content) and not opened.
class Workspace : public PlatformService {
    Q_OBJECT

public:
    enum class UrlSource { Program, TypedByUser };


    // Opens `url` with the desktop's handler for its scheme. False when the
    // URL is refused or no handler took it.
    bool openUrl(const QUrl& url, UrlSource source = UrlSource::Program);

    // Whether `url` may be handed to the desktop when it came from `source`.
    static bool mayOpen(const QUrl& url, UrlSource source);

    // Opens the local file or folder at `path` with its default application.
    virtual bool openFile(const QString& path) = 0;

    // Shows the files at `paths` selected in the file manager, in one go.
    // Returns at once; when no file manager answers, their folders are opened.
    virtual void revealFiles(const QStringList& paths) = 0;

    // Shows the files in the desktop's quick previewer, or closes it when it
    // shows them already. Without a previewer the first file is opened with
    // its default application.
    virtual void previewFiles(const QStringList& paths);

protected:
    // Opens a URL that passed `mayOpen`.
    virtual bool openPermittedUrl(const QUrl& url) = 0;
};

}  // namespace kelto
