#pragma once

#include "platform/PlatformService.h"

#include <QByteArrayView>
#include <QList>
#include <QUrl>

#include <functional>

namespace kelto {

// The desktop's drag-and-drop data: which drag is under way (a counter that
// rises with each new one) and the files it carries. Main thread only.
class DragPasteboard : public PlatformService {
    Q_OBJECT

public:
    bool isAvailable() const override = 0;
    // Rises by one each time a new drag takes over the drag data.
    virtual int changeCount() const = 0;
    // Asks the program that runs the current drag for its files. `done` is
    // called exactly once, on the main thread and never inside this call:
    // with the files, or with an empty list when the drag carries none, has
    // ended, or its program does not answer within `timeoutMs`. Once
    // `context` is destroyed, `done` is not called at all; nor is it when
    // the pasteboard itself is destroyed first.
    virtual void fetchFiles(QObject* context, int timeoutMs, std::function<void(QList<QUrl>)> done) = 0;

    // The local files named in a text/uri-list (RFC 2483): one URL a line,
    // lines starting with '#' are comments. Only absolute file: URLs of this
    // machine count (no host, "localhost" or this host's name); each comes
    // back as a plain file URL without host, its path's leading slashes
    // collapsed into one.
    static QList<QUrl> localFilesFromUriList(QByteArrayView uriList);

Q_SIGNALS:
    void changed(int changeCount);
};

}  // namespace kelto
