/*
 * Screens URLs by scheme and origin before a backend's openPermittedUrl() sees them, and supplies
 * the default file preview.
 */
#include "platform/Workspace.h"

#include "core/Log.h"

namespace kelto {

namespace {
bool isWebOrMailScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
           || scheme == QLatin1String("mailto");
}
}  // namespace

bool Workspace::mayOpen(const QUrl& url, UrlSource source) {
    // A URL without a scheme counts as relative, so "example.org" is refused even when typed.
    if (!url.isValid() || url.isRelative())
        return false;
    // QUrl stores schemes in lower case, so "HTTPS" matches as well.
    return source == UrlSource::TypedByUser || isWebOrMailScheme(url.scheme());
}

bool Workspace::openUrl(const QUrl& url, UrlSource source) {
    if (!mayOpen(url, source)) {
        // Only the scheme: the rest of a URL may carry tokens.
        qCWarning(logPlatform, "Refused to open a URL with the scheme \"%s\"", qPrintable(url.scheme()));
        return false;
    }
    return openPermittedUrl(url);
}

void Workspace::previewFiles(const QStringList& paths) {
    if (!paths.isEmpty())
        openFile(paths.first());
}

}  // namespace kelto
