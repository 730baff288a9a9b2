#include "platform/DragPasteboard.h"

#include <QHostInfo>

namespace kelto {

namespace {

bool namesThisMachine(const QString& host) {
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0;
}

// "//server/x" or "///etc/x" made a file URL again would name a host, or
// nothing at all: the leading slashes collapse into one.
QString withOneLeadingSlash(const QString& path) {
    qsizetype slashes = 0;
    while (slashes < path.size() && path.at(slashes) == QLatin1Char('/'))
        ++slashes;
    return slashes > 1 ? path.mid(slashes - 1) : path;
}

}  // namespace

QList<QUrl> DragPasteboard::localFilesFromUriList(QByteArrayView uriList) {
    QList<QUrl> files;
    const QList<QByteArray> lines = QByteArray(uriList.data(), uriList.size()).split('\n');
    for (const QByteArray& rawLine : lines) {
        const QByteArray line = rawLine.trimmed();  // also drops the CR of CR LF line ends
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line);
        if (!url.isValid() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
            continue;
        // A file URL with another machine's name points at that machine, not
        // at the file of the same path here.
        if (!namesThisMachine(url.host()))
            continue;
        const QString path = withOneLeadingSlash(url.path(QUrl::FullyDecoded));
        // A NUL would end the path early wherever the system reads it, so
        // that another file than the one named is opened.
        if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
            continue;
        files.append(QUrl::fromLocalFile(path));
    }
    return files;
}

}  // namespace kelto
