#include "model/archives/ClaudeCodeArchiveTail.h"

#include "core/BoundedRead.h"

#include <QFile>

namespace kelto::ClaudeCodeArchiveTail {

QString read(const QString& path, qint64 bytes) {
    return chunk(path, true, bytes);
}

QString chunk(const QString& path, bool fromEnd, qint64 bytes) {
    QFile file(path);
    if (bytes <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = std::max<qint64>(0, file.size());
    if (fromEnd && bytes < size)
        file.seek(size - bytes);
    return QString::fromUtf8(BoundedRead::atMost(file, bytes));
}

}  // namespace kelto::ClaudeCodeArchiveTail
