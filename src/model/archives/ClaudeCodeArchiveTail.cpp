#include "model/archives/ClaudeCodeArchiveTail.h"

#include "core/BoundedRead.h"
#include "core/Text.h"

#include <QFile>

namespace kelto::ClaudeCodeArchiveTail {

QByteArray utf8(const QString& path, bool fromEnd, qint64 bytes) {
    QFile file(path);
    if (bytes <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = std::max<qint64>(0, file.size());
    if (fromEnd && bytes < size)
        file.seek(size - bytes);
    return Text::validUtf8(BoundedRead::atMost(file, bytes));
}

}  // namespace kelto::ClaudeCodeArchiveTail
